/*
 * Misuses a small door clip in one way per case and expects exactly one content error, with
 * telling fragments in its text, and an unchanged clip. Each case builds its own DoorScene, acts
 * on it, takes the captured errors from the fixture and then runs the same state checks. A second
 * test covers lookups that may come back empty without a report.
 */
#include "display_fixture.h"

namespace vel::test {
namespace {

class DisplayContentErrors : public DisplayTest {};

// door (symbol Door, 3 frames, label open=2): knob (Dot), plate (a look), ghost (a symbol nobody makes).
struct DoorScene {
  DoorScene() {
    auto door = lib.define("Door", 3);
    door->labels = {{"open", 2}};
    door->children.push_back(Library::child("knob", "Dot", 1, 3));
    ChildPlacement plate = Library::child("plate", "", 1, 3);
    // The empty symbol means no clip is made for plate; it exists through this look alone, which
    // is why asking for it as a Clip fails on its type.
    plate.look = rectLook(0, 0, 10, 10);
    door->children.push_back(plate);
    // Library::make returns null for a symbol that was not defined, so this placement stays
    // harmless until frame 3 is shown.
    door->children.push_back(Library::child("ghost", "Unknown", 3, 3));
    lib.define("Dot", 1);
    clip = lib.make("Door", "door");
    stage.addChild(clip);
    lib.log.clear();
  }
  Library lib;
  Stage stage;
  std::shared_ptr<Clip> clip;
};

}  // namespace

TEST_F(DisplayContentErrors, BadUseIsReportedAndDoesNothing) {
  struct Case {
    const char* what;
    std::function<void(DoorScene&)> act;
    std::vector<std::string> mentions;
  };
  const std::vector<Case> cases = {
      {"a frame past the end", [](DoorScene& s) { s.clip->gotoAndStop(7); }, {"door", "Door", "gotoAndStop(7)"}},
      {"frame 0", [](DoorScene& s) { s.clip->gotoAndPlay(0); }, {"Door", "gotoAndPlay(0)"}},
      {"a missing label", [](DoorScene& s) { s.clip->gotoAndStop("shut"); }, {"Door", "gotoAndStop(\"shut\")"}},
      {"a missing label to play", [](DoorScene& s) { s.clip->gotoAndPlay("shut"); }, {"gotoAndPlay(\"shut\")"}},
      {"a script for a missing label", [](DoorScene& s) { s.clip->addFrameScript("shut", [] {}); },
       {"addFrameScript(\"shut\")"}},
      {"a script for a missing frame", [](DoorScene& s) { s.clip->addFrameScript(4, [] {}); }, {"addFrameScript(4)"}},
      {"a missing child",
       [](DoorScene& s) { EXPECT_EQ(s.clip->child<Clip>("handle"), nullptr); }, {"Door", "'handle'"}},
      {"a child of another type", [](DoorScene& s) { EXPECT_EQ(s.clip->child<Clip>("plate"), nullptr); },
       {"'plate'", "type"}},
      {"removing a stranger",
       [](DoorScene& s) {
         auto stranger = box("stranger", 0, 0, 1, 1);
         EXPECT_EQ(s.clip->removeChild(stranger.get()), nullptr);
       },
       {"removeChild('stranger')", "not a child"}},
      {"an index out of range", [](DoorScene& s) { EXPECT_EQ(s.clip->getChildAt(2), nullptr); }, {"getChildAt(2)"}},
      {"a stacking index out of range",
       [](DoorScene& s) { s.clip->setChildIndex(s.clip->getChildByName("knob"), 2); }, {"setChildIndex(", "'knob'", ", 2)"}},
      {"adding an ancestor", [](DoorScene& s) { s.clip->child<Clip>("knob")->addChild(s.clip); }, {"'door'"}},
      {"a symbol the library cannot make",
       [](DoorScene& s) {
         // Only frame 3 places ghost, so the single report comes from this jump and the two calls
         // after it must add none.
         s.clip->gotoAndStop(3);
         s.clip->gotoAndStop(1);  // so the state checks below hold
         s.clip->play();
       },
       {"ghost", "Unknown"}},
  };
  for (const Case& c : cases) {
    DoorScene s;
    c.act(s);
    // Taking the errors empties the fixture's list; otherwise TearDown would fail on the reports
    // expected here.
    std::vector<std::string> reported = takeErrors();
    // An assertion and not an expectation, because reported[0] is read below. A failure here ends
    // the whole test, later cases included.
    ASSERT_EQ(reported.size(), 1u) << c.what;
    for (const std::string& m : c.mentions) {
      EXPECT_NE(reported[0].find(m), std::string::npos) << c.what << ": '" << reported[0] << "' lacks " << m;
    }
    EXPECT_EQ(s.clip->currentFrame(), 1) << c.what;
    EXPECT_TRUE(s.clip->playing()) << c.what;
    // With knob at index 0 and plate at 1, index 2 is the first one out of range, which is the
    // value the index cases use.
    EXPECT_EQ(childNames(*s.clip), (std::vector<std::string>{"knob", "plate"})) << c.what;
    EXPECT_EQ(s.clip->parent(), &s.stage) << c.what;
  }
}

// Nothing here takes the errors, so a report from any of these calls would fail the test in
// TearDown.
TEST_F(DisplayContentErrors, LookupsThatMayFailQuietly) {
  DoorScene s;
  EXPECT_EQ(s.clip->getChildByName("handle"), nullptr);
  EXPECT_EQ(s.clip->getChildIndex(s.clip.get()), -1);
  EXPECT_FALSE(s.clip->hasLabel("shut"));
  EXPECT_NE(s.clip->child("plate"), nullptr);
}

}  // namespace vel::test
