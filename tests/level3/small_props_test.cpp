// Level 3's loose pick-ups, the gear in hub 2's high shelf, the ladder target
// and the two clue spots, played.
#include <gtest/gtest.h>

#include <string>

#include "level3_driver.h"

namespace vel::test {
namespace {

using V = MyVar3;

// The loose items, the ladder and the gear are played through the same press and flight, so the
// helpers here wait out the animation before they report.
class L3SmallProps : public ::testing::Test, public Level3Driver {
 protected:
  void SetUp() override { play(); }
  static std::string ladder(const std::string& part = "") {
    return hub(2) + ".ladder" + (part.empty() ? "" : "." + part);
  }
  // Presses the item and waits out its flight; true when it arrived first in the bar.
  bool take(const std::string& pickup, int item) {
    // A failed press returns at once, so a false result can mean that the item could not be
    // pressed or that it did not arrive first in the bar.
    if (!press(pickup + ".pt1")) return false;
    advanceMs(kTakeMs);
    // Read after the flight, from the game's own array; a new item goes to the front, position 0.
    HeldList held(MyVar3::array);
    return !held.empty() && held.at(0) == item;
  }
  bool useLadder() {
    // The tap lands even when the ladder is not selected, so the flag has to be checked too. The
    // four frames let a started stretch finish before the next step.
    const bool tapped = click(ladder("mc"));
    advanceFrames(4);
    return tapped && V::lader_hitted;
  }
};

TEST_F(L3SmallProps, EachLoosePickupGivesItsItemOnceAndStaysTaken) {
  struct Row {
    int hub;
    const char* name;
    int item;
    bool* taken;
  };
  // The rows of one hub stand together, and a single game runs through them, so each new item must
  // reach the front of a bar that is already filling.
  const Row rows[] = {
      {1, "sets", 34, &V::sets_taken},      {2, "non", 5, &V::non_taken},       {2, "cotton", 24, &V::cotton_taken},
      {3, "bruss", 18, &V::bruss_taken},    {4, "stone", 1, &V::stone_taken},   {4, "pipe", 8, &V::pipe_taken},
      {4, "wire", 28, &V::wire_taken},      {4, "lader", 42, &V::lader_taken},  {5, "matchbox", 6, &V::matchbox_taken},
      {5, "needle", 27, &V::needle_taken},  {5, "saw", 36, &V::saw_taken},      {6, "rcs", 25, &V::rcs_taken},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    walkTo(row.hub);
    const std::string pickup = hub(row.hub) + "." + row.name;
    // Noted before the press, to compare with the marker the level moves onto the item.
    const Point at = find(pickup + ".pt1")->localToGlobal(Point{0, 0});
    ASSERT_FALSE(*row.taken);
    ASSERT_TRUE(take(pickup, row.item));
    EXPECT_TRUE(*row.taken);
    EXPECT_FALSE(find(pickup + ".pt1")->visible) << "hidden at the press";
    const DisplayObject* marker = find("red.level.called1");
    EXPECT_EQ((Point{marker->x, marker->y}), at) << "the level's marker moved onto the item";
    // Once hidden, the item can't be pressed again, so it can't be given twice.
    EXPECT_FALSE(press(pickup + ".pt1"));
    reenter();
    EXPECT_FALSE(find(pickup + ".pt1")->visible) << "on the next visit";
  }
  walkTo(4);
  saveAndResume();
  EXPECT_FALSE(find(hub(4) + ".stone.pt1")->visible) << "after a resume";
  EXPECT_TRUE(holds(1));
}

TEST_F(L3SmallProps, TheLadderActsOnlyWhenSelectedAndOpensTheHighShelfAtOnce) {
  walkTo(2);
  // A second item is needed to show that some selection is not enough: it has to be the ladder.
  give(24);
  give(42);
  EXPECT_FALSE(useLadder()) << "nothing selected";
  ASSERT_TRUE(select(24));
  EXPECT_FALSE(useLadder()) << "another item selected";
  EXPECT_TRUE(holds(42));
  EXPECT_EQ(clip(ladder())->currentFrame(), 1);

  ASSERT_TRUE(select(42));
  ASSERT_TRUE(click(ladder("mc")));
  EXPECT_TRUE(V::lader_hitted);
  EXPECT_FALSE(holds(42)) << "the ladder leaves the bar";
  EXPECT_EQ(clip(icon(24))->currentFrame(), 1) << "no selection left";
  // Spot 1 is added at the end and not sorted in, so the expected list is 2 to 7 followed by 1.
  EXPECT_EQ(V::MArr2, numberList({2, 3, 4, 5, 6, 7, 1}));
  EXPECT_FALSE(inputOn()) << "while the ladder goes up";
  // Input is off for a single frame after the tap; one frame later the ladder stands on frame 4,
  // where its target no longer takes a click.
  advanceFrames(1);
  EXPECT_TRUE(inputOn());
  advanceFrames(1);
  EXPECT_EQ(clip(ladder())->currentFrame(), 4);
  EXPECT_FALSE(click(ladder("mc")));

  ASSERT_TRUE(open(2, 1)) << "live without leaving the scene";
  EXPECT_EQ(zoomFrame(2, 1), 2);
  reenter();
  EXPECT_EQ(clip(ladder())->currentLabel(), "end") << "the ladder stays in place";
}

TEST_F(L3SmallProps, TheGearRetiresTheHighShelfForGood) {
  walkTo(2);
  // Puts the game in the state after the ladder without playing it. The hub is already on screen,
  // so it must be entered again to see the new entry.
  V::lader_hitted = true;
  V::MArr2.emplace_back(std::int64_t{1});
  reenter();
  ASSERT_TRUE(open(2, 1));
  const std::string gear = zoom(2, 1) + ".gear";
  ASSERT_TRUE(take(gear, 43));
  EXPECT_TRUE(V::gear_taken);
  // Taking out the appended 1 leaves 2 to 7, the list a new game starts with.
  EXPECT_EQ(V::MArr2, spotList(2, 7));
  EXPECT_EQ(zoomFrame(2, 1), 2) << "the close-up stays until back";
  EXPECT_TRUE(backShown(2));
  ASSERT_TRUE(closeZoom(2));
  // A tap may land without opening the spot, so the shelf counts as open only if the click worked
  // and the spot is on frame 2.
  EXPECT_FALSE(open(2, 1) && zoomFrame(2, 1) == 2);
  saveAndResume();
  EXPECT_FALSE(open(2, 1) && zoomFrame(2, 1) == 2) << "after a resume";
  EXPECT_TRUE(holds(43));
}

TEST_F(L3SmallProps, EachClueSpotRecordsThatItWasSeenWhenOpened) {
  struct Row {
    int hub;
    int spot;
    bool* seen;
  };
  const Row rows[] = {{2, 4, &V::seen_2}, {1, 1, &V::seen_1}};
  for (const Row& row : rows) {
    walkTo(row.hub);
    // Entering the scene once more shows that the flag comes from opening the spot and not from
    // the scene being laid out.
    reenter();
    EXPECT_FALSE(*row.seen) << "not on entering the scene";
    ASSERT_TRUE(open(row.hub, row.spot));
    EXPECT_TRUE(*row.seen);
    *row.seen = false;
    // The flag was cleared just before the save, so a true value afterwards can come only from the
    // spot being opened again by the resume.
    saveAndResume();
    EXPECT_TRUE(*row.seen) << "the resumed, reopened clue counts again";
    ASSERT_TRUE(closeZoom(row.hub));
  }
  EXPECT_TRUE(V::seen_1 && V::seen_2);
}

}  // namespace
}  // namespace vel::test
