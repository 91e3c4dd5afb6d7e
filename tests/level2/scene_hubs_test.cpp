// Level 2's six hubs as a player meets them: every spot opens and closes, a
// spot retires once all its finishing flags are set, loose items and tokens
// are taken, and an open spot comes back on re-entry.
#include <gtest/gtest.h>

#include <vector>

#include "display/text_field.h"
#include "level2_driver.h"

namespace vel::test {
namespace {

using V = MyVar2;

// Drives every spot of the six hubs from one table that pairs a spot with the flags that finish
// it. A hub decides which spots are live when it is entered and again when a close-up is closed,
// so tests set flags and then pass through one of these two points, except where the tap itself
// has to notice a late flag. TopCount holds the number of the open spot, or 0, and HitClip tells
// whether one is open. The remaining tests cover items lying loose in the scenes, the shared token
// icon and the arrows.
struct SpotRow {
  int hub, spot;
  std::vector<bool*> finishedBy;
};

// Some flags finish more than one spot: countclick serves 1/4 and 1/5, countclick1 serves 1/2 and
// 4/7, and done7 serves 4/3 and 5/5. A test that sets a row's flags has to clear them before the
// next row.
const std::vector<SpotRow>& spots() {
  static const std::vector<SpotRow> rows = {
      {1, 1, {&V::round1_taken}},
      {1, 2, {&V::countclick1}},
      {1, 3, {&V::hammer_taken}},
      {1, 4, {&V::countclick}},
      {1, 5, {&V::countclick}},
      {1, 6, {&V::round2_taken}},
      {2, 1, {&V::numdone}},
      {2, 2, {&V::battery_taken}},
      {2, 3, {&V::movedone, &V::plate_hit}},
      {2, 4, {&V::round4_taken, &V::round5_taken, &V::round6_taken, &V::round7_taken}},
      {2, 5, {&V::tool8_taken}},
      {2, 6, {&V::tool7_taken}},
      {3, 1, {&V::tool1_taken}},
      {3, 2, {&V::tool2_taken}},
      {3, 3, {&V::pipe_taken}},
      {3, 4, {&V::puzzle2}},
      {3, 5, {&V::finalkey_taken}},
      {4, 1, {&V::wheel4_taken, &V::round12_taken}},
      {4, 2, {&V::wood_taken}},
      {4, 3, {&V::done7}},
      {4, 4, {&V::tool6_taken, &V::green_taken}},
      {4, 5, {&V::lighter_taken}},
      {4, 6, {&V::puzzle4}},
      {4, 7, {&V::sissor_taken, &V::countclick1}},
      {5, 1, {&V::puzzle3}},
      {5, 2, {&V::tool5_taken}},
      {5, 3, {&V::key1_taken}},
      {5, 4, {&V::charger_taken}},
      {5, 5, {&V::done7}},
      {5, 6, {&V::wheel3_taken, &V::round11_taken}},
      {6, 1, {&V::finalkey_hit}},
      {6, 2, {&V::wheel2_taken}},
      {6, 3, {&V::tape_taken, &V::scale_taken}},
      {6, 4, {&V::tool4_taken}},
      {6, 5, {&V::colordone}},
      {6, 6, {&V::tool3_taken}},
      {6, 7, {&V::round9_taken}},
  };
  return rows;
}

class Level2Hubs : public ::testing::Test, public Level2Driver {
 protected:
  void SetUp() override { play(); }
  std::string trace(const SpotRow& row) const {
    return "hub " + std::to_string(row.hub) + " m" + std::to_string(row.spot);
  }
};

TEST_F(Level2Hubs, EverySpotOpensOverItsSceneAndTheBackButtonClosesIt) {
  for (const SpotRow& row : spots()) {
    SCOPED_TRACE(trace(row));
    toScene(row.hub);
    ASSERT_TRUE(open(row.hub, row.spot));
    EXPECT_EQ(V::TopCount, row.spot);
    EXPECT_TRUE(V::HitClip);
    EXPECT_EQ(clip(spot(row.hub, row.spot))->currentFrame(), 2);
    EXPECT_FALSE(shown("Left_btn"));
    EXPECT_FALSE(shown("Right_btn"));
    EXPECT_TRUE(find(back(row.hub))->visible);
    ASSERT_TRUE(closeZoom(row.hub));
    EXPECT_EQ(V::TopCount, 0);
    EXPECT_FALSE(V::HitClip);
    EXPECT_EQ(clip(spot(row.hub, row.spot))->currentFrame(), 1);
    // Both arrows are expected after a close in each hub, including hubs 1 and 6, which show only
    // one on entry.
    EXPECT_TRUE(shown("Left_btn") && shown("Right_btn"));
    EXPECT_FALSE(find(back(row.hub))->visible);
  }
}

TEST_F(Level2Hubs, ASpotRetiresOnlyOnceEveryOneOfItsFlagsIsSet) {
  for (const SpotRow& row : spots()) {
    SCOPED_TRACE(trace(row));
    for (bool* flag : row.finishedBy) *flag = true;
    // Only the last flag of a row is tried as the missing one. For spot 2/4 that means round4,
    // round5 and round6 are set while round7 is not. Rows with a single flag skip this step.
    if (row.finishedBy.size() > 1) {
      *row.finishedBy.back() = false;
      toScene(row.hub);
      EXPECT_TRUE(open(row.hub, row.spot)) << "one flag short, the spot is live";
      EXPECT_EQ(V::TopCount, row.spot);
      ASSERT_TRUE(closeZoom(row.hub));
      *row.finishedBy.back() = true;
    }
    toScene(row.hub);
    // The result of the tap is not checked, since a retired spot need not accept one. What counts
    // is that TopCount stays 0 after the next frame.
    click(spot(row.hub, row.spot));
    advanceFrames(1);
    EXPECT_EQ(V::TopCount, 0) << "a retired spot does not open";
    EXPECT_FALSE(clip(spot(row.hub, row.spot))->buttonMode);
    // Cleared because a later row may depend on the same flag; countclick left set by 1/4 would
    // already retire 1/5.
    for (bool* flag : row.finishedBy) *flag = false;
  }
}

TEST_F(Level2Hubs, ASpotRetiredWhileItsHandlerIsStillAttachedDoesNotOpen) {
  struct Case {
    const char* what;
    int hub, spot;
    bool* flag;
  } cases[] = {
      {"the button order retires the object socket", 1, 5, &V::countclick},
      {"the calculator's code retires hub 4's boat clue", 4, 3, &V::done7},
      {"the calculator's code retires hub 5's boat clue", 5, 5, &V::done7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    toScene(c.hub);
    // Proves that the spot was live on entry. Without this the test would also pass for a spot
    // that had never been tappable.
    ASSERT_TRUE(clip(spot(c.hub, c.spot))->buttonMode);
    *c.flag = true;
    // There is no toScene after the flag changes, so the spot still looks live and the tap itself
    // has to find out that it is finished.
    click(spot(c.hub, c.spot));
    advanceFrames(1);
    EXPECT_EQ(V::TopCount, 0);
    EXPECT_EQ(clip(spot(c.hub, c.spot))->currentFrame(), 1);
    *c.flag = false;
  }
}

TEST_F(Level2Hubs, SolvingTheButtonOrderRetiresBothOfItsSpotsAtTheClose) {
  ASSERT_TRUE(open(1, 4));
  V::countclick = true;  // as the button order's answer sets it
  ASSERT_TRUE(closeZoom(1));
  // The hub is not entered again, so the close alone must retire spot 4, which was open, and spot
  // 5, which was not.
  for (int k : {4, 5}) {
    SCOPED_TRACE(k);
    EXPECT_FALSE(clip(spot(1, k))->buttonMode);
    click(spot(1, k));
    advanceFrames(1);
    EXPECT_EQ(V::TopCount, 0);
  }
}

TEST_F(Level2Hubs, LooseItemsArePressedIntoTheBarAndStayGone) {
  struct Case {
    int hub;
    const char* name;
    int item;
    bool* taken;
  } cases[] = {
      {1, "plate", 2, &V::plate_taken},       {1, "axe", 3, &V::axe_taken},
      {1, "obj1", 1, &V::obj1_taken},         {2, "calculator", 15, &V::calculator_taken},
      {2, "wheel1", 14, &V::wheel1_taken},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    toScene(c.hub);
    // These items hang directly in the hub's scene, so no spot has to be opened first.
    const std::string path = hubPath(c.hub) + "." + c.name;
    ASSERT_TRUE(press(path));
    EXPECT_TRUE(*c.taken);
    EXPECT_FALSE(find(path)->visible);
    advanceMs(kTakeMs);
    EXPECT_TRUE(holds(c.item));
    EXPECT_FALSE(press(path)) << "hidden at once";
    // Leaves through another hub, 2 for hub 1 and 1 for hub 2, so that the item's scene is truly
    // entered again.
    toScene(c.hub == 1 ? 2 : 1);
    toScene(c.hub);
    EXPECT_FALSE(find(path)->visible) << "hidden on every later entry";
    // One copy even after the second press and the new visit, so neither of them gave the item
    // again.
    EXPECT_EQ(copiesHeld(c.item), 1);
  }
}

TEST_F(Level2Hubs, TokensShareOneIconThatCountsThem) {
  struct Case {
    int hub;
    const char* name;
    bool* taken;
  } cases[] = {{2, "round3", &V::round3_taken}, {3, "round8", &V::round8_taken}, {5, "round10", &V::round10_taken}};
  // Runs on across the cases, as the tokens stay held. After round8, the second one, IconCount is
  // 2 and the icon reads 2, still in a single slot.
  int count = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    toScene(c.hub);
    const std::string path = hubPath(c.hub) + "." + c.name;
    ASSERT_TRUE(press(path));
    ++count;
    EXPECT_TRUE(*c.taken);
    // The count goes up with the press itself. The icon and its text are looked at only after
    // kTakeMs.
    EXPECT_EQ(V::IconCount, count);
    EXPECT_FALSE(find(path)->visible);
    advanceMs(kTakeMs);
    EXPECT_EQ(copiesHeld(5), 1) << "one slot for every token";
    auto* text = dynamic_cast<TextField*>(find(icon(5) + ".gtxt"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, std::to_string(count));
    toScene(c.hub == 2 ? 3 : 2);
    toScene(c.hub);
    EXPECT_FALSE(find(path)->visible);
  }
}

TEST_F(Level2Hubs, ASpotOpenWhenTheSceneIsEnteredComesBackOpenEvenIfItRetiredMeanwhile) {
  toScene(3);
  ASSERT_TRUE(open(3, 3));
  V::pipe_taken = true;  // the pipe taken in the axe's close-up
  toScene(4);  // the level leaves with the spot open, as a resume re-enters it
  toScene(3);
  // The spot is open again without a call to open, although pipe_taken alone would retire it. With
  // both arrows hidden, the back button has to be there to lead out.
  EXPECT_EQ(clip(spot(3, 3))->currentFrame(), 2);
  EXPECT_FALSE(shown("Left_btn") || shown("Right_btn"));
  EXPECT_TRUE(find(back(3))->visible);
  EXPECT_TRUE(V::HitClip);
  // Retirement takes effect at this close and not before it.
  ASSERT_TRUE(closeZoom(3));
  EXPECT_FALSE(clip(spot(3, 3))->buttonMode) << "retired once closed";
}

TEST_F(Level2Hubs, TheEndScenesShowOneArrowUntilASpotClosesThenBoth) {
  for (int hub : {1, 6}) {
    SCOPED_TRACE(hub);
    // The game starts in hub 1, so its arrows are checked as play leaves them.
    if (hub != 1) toScene(hub);
    EXPECT_TRUE(shown("Left_btn"));
    EXPECT_FALSE(shown("Right_btn"));
    ASSERT_TRUE(open(hub, 2));
    ASSERT_TRUE(closeZoom(hub));
    EXPECT_TRUE(shown("Left_btn") && shown("Right_btn"));
  }
}

TEST_F(Level2Hubs, OnTheFirstSceneTheArrowAClosedSpotShowsLeadsOnToo) {
  ASSERT_TRUE(open(1, 2));
  ASSERT_TRUE(closeZoom(1));
  // This arrow is hidden when the first scene is entered and appears only through the close above.
  ASSERT_TRUE(press("red.level.Right_btn"));
  EXPECT_EQ(level()->currentLabel(), "f1");
}

TEST_F(Level2Hubs, AHubWithoutTheOpenSpotsNumberLaysItselfOutAsIdle) {
  toScene(4);
  ASSERT_TRUE(open(4, 7));
  toScene(3);  // as the up arrow leads there with the spot open
  // Hub 3 has spots 1 to 5, so the open spot 7 matches none of them. All five must stay on frame 1
  // rather than one being shown open.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(clip(spot(3, k))->currentFrame(), 1);
  ASSERT_TRUE(open(3, 1)) << "the hub's own spots still open";
  EXPECT_EQ(V::TopCount, 1);
}

}  // namespace
}  // namespace vel::test
