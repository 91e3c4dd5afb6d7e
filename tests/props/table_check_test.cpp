// A prop's table is checked against its art as the content loads: every frame,
// label and control a row names must be there, on the frames the row uses it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../content/content_test_support.h"
#include "content/behaviour_needs.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

// Three frames, "end" on the last, the cover `cc` on frame 1 and the prize on "end".
const char* const kBox = R"(
  "Box": {"totalFrames": 3, "labels": {"end": 3}, "children": [
    {"name": "cc", "look": {}, "frames": {"first": 1, "last": 1}},
    {"name": "prize", "look": {}, "frames": {"first": 3}}
  ]}
)";

// One table for the box and the complaints it must raise. The prize goes into the stage on frame 3
// and the other values into the stage on frame 1; an empty unmet means the table fits the art.
struct Broken {
  // Ends up in the name of the generated test, so it has to be unique and made of letters, digits
  // or underscores, as GoogleTest demands.
  const char* what;
  int next;
  const char* skipTo;
  const char* control;
  const char* prize;
  std::vector<std::string> unmet;
  // Comes last and has a default, so only the case about closing needs to give it; 0 raises no
  // complaint.
  int closesOn = 0;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const Broken& c, std::ostream* os) { *os << c.what; }

class TableCheck : public ::testing::TestWithParam<Broken> {};

TEST_P(TableCheck, NamesThePropTheRowAndTheFrame) {
  SymbolLibrary library;
  ASSERT_TRUE(library.loadSources({{"box.json", withSymbols(kBox)}}).ok());
  BehaviourRegistry registry;
  static bool flag = false, taken = false;
  const Broken& c = GetParam();
  bindSpotCloseup(
      registry, "Box",
      {{.frame = 1,
        .flag = &flag,
        .need = Tap{.control = c.control},
        .move = c.closesOn > 0 ? StageMove{ClosesZoom{.from = 2, .closesOn = c.closesOn}} : StageMove{StopOn{c.next}},
        .skipTo = c.skipTo},
       {.frame = 3, .pickups = {{.name = c.prize, .item = 2, .taken = &taken}}}});
  EXPECT_EQ(checkLoadedBehaviourNeeds(library, registry), c.unmet);
}

// Every case after the first departs from the sound table in one value. For example, a next of 4
// exceeds the 3 frames of the box, and a prize named cc is missing on frame 3 because cc is on
// frame 1 only.
INSTANTIATE_TEST_SUITE_P(
    Props, TableCheck,
    ::testing::Values(
        Broken{"Sound", 3, "end", "cc", "prize", {}},
        Broken{"WrongFrame", 4, "end", "cc", "prize",
               {"box.json: symbol Box: stage 1: needs frame 4: frame 4 beyond totalFrames 3"}},
        Broken{"WrongLabel", 3, "open", "cc", "prize",
               {"box.json: symbol Box: stage 1: needs frame open: no label open"}},
        Broken{"MissingControl", 3, "end", "w1", "prize",
               {"box.json: symbol Box: stage 1: needs child w1 on frame 1: Box has no child w1 on frame 1"}},
        Broken{"PickupNotOnItsStage", 3, "end", "cc", "cc",
               {"box.json: symbol Box: pick-up cc: needs child cc on frame 3: Box has no child cc on frame 3"}},
        Broken{"ClosesOnAnotherStagesEntry", 3, "end", "cc", "prize",
               {"box.json: symbol Box: stage 1: closes on frame 3, where stage 3 is entered (a frame keeps one script)"},
               3}),
    [](const auto& info) { return std::string(info.param.what); });

// A family's row may name its frames by label: the label must be on the
// prop's timeline, and the family goes to the label's frame.
TEST(TableCheck, AFrameNamedByLabelIsCheckedAndFound) {
  SymbolLibrary library;
  ASSERT_TRUE(library.loadSources({{"box.json", withSymbols(kBox)}}).ok());
  static bool seen = false, done = false;
  {
    BehaviourRegistry registry;
    bindClueMarker(registry, "Box", {.markerFrame = "end", .seen = &seen});
    EXPECT_THAT(checkLoadedBehaviourNeeds(library, registry), ::testing::IsEmpty());
  }
  {
    BehaviourRegistry registry;
    bindSpotView(registry, "Box", {.done = &done, .doneFrame = "finished"});
    EXPECT_THAT(checkLoadedBehaviourNeeds(library, registry),
                ::testing::ElementsAre("box.json: symbol Box: needs frame finished: no label finished"));
  }
  ClueMarker marker(library.timeline("Box"), {.markerFrame = "end", .seen = &seen});
  marker.gotoAndStop(2);
  EXPECT_FALSE(seen);
  marker.gotoAndStop(3);
  EXPECT_TRUE(seen) << "the marker frame is the label's";
}

}  // namespace
}  // namespace vel
