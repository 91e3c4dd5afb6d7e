// Level 2's scale and plate slots in hub 2: the one scale laid into each scale
// slot and taken back, the plate laid in for good, and the spot that stays
// live until nothing is left to do in it.
#include <gtest/gtest.h>

#include <string>

#include "level2_driver.h"

namespace vel::test {
namespace {

using V = MyVar2;

constexpr int kScale = 26;
constexpr int kPlate = 2;

class Level2ScaleSlots : public ::testing::Test, public Level2Driver {
 protected:
  void SetUp() override {
    play();
    toScene(2);
  }
  static std::string slot(int n) { return spot(2, 3) + ".slot" + std::to_string(n); }
  // Gives the scale only when the bar lacks it, so after takeBack() the same scale goes into the
  // next slot and there are never two.
  void layScale(int n) {
    if (!holds(kScale)) give(kScale);
    ASSERT_TRUE(select(kScale));
    ASSERT_TRUE(click(slot(n) + ".w1"));
  }
  // The take counts only after kTakeMs; before that the scale need not be in the bar yet.
  void takeBack(int n) {
    ASSERT_TRUE(press(slot(n) + ".scale" + std::to_string(n)));
    advanceMs(kTakeMs);
  }
};

// Two flags per slot are told apart: scaleN_hit stays set once a scale has been laid there, while
// scalesN_hit is true only as long as it lies there. The scaleN_taken flags must stay false
// throughout.
TEST_F(Level2ScaleSlots, TheScaleLaidIntoEachSlotInTurnAndTakenBackMarksEachSlot) {
  bool* hit[] = {&V::scale1_hit, &V::scale2_hit, &V::scale3_hit};
  bool* lying[] = {&V::scales1_hit, &V::scales2_hit, &V::scales3_hit};
  ASSERT_TRUE(open(2, 3));
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    // A failed ASSERT inside a helper ends only that helper, so this wrapper is needed to stop the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(layScale(n));
    EXPECT_TRUE(*hit[n - 1]);
    EXPECT_TRUE(*lying[n - 1]);
    EXPECT_FALSE(holds(kScale));
    EXPECT_FALSE(inputOn()) << "input is off while the scale is laid in";
    advanceFrames(9);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(clip(slot(n))->currentLabel(), "a3");
    ASSERT_NO_FATAL_FAILURE(takeBack(n));
    EXPECT_TRUE(holds(kScale));
    EXPECT_FALSE(*lying[n - 1]);
    EXPECT_TRUE(*hit[n - 1]) << "it has been there once";
    EXPECT_FALSE(V::scale1_taken || V::scale2_taken || V::scale3_taken);
  }
  ASSERT_NO_FATAL_FAILURE(layScale(1));
  advanceFrames(9);
  EXPECT_TRUE(V::scales1_hit) << "laid in again in the same visit";
}

// Slots 1 and 2 have both been used, but only slot 2 still holds the scale. The view must
// therefore follow scalesN_hit: going by scaleN_hit would show a scale in slot 1 too.
TEST_F(Level2ScaleSlots, AReopenedSpotShowsTheScaleWhereItLiesAndTheOtherSlotsEmpty) {
  V::scale2_hit = V::scales2_hit = true;
  V::scale1_hit = true;
  ASSERT_TRUE(open(2, 3));
  EXPECT_EQ(clip(slot(2))->currentLabel(), "a3");
  EXPECT_TRUE(reachable(slot(2) + ".scale2"));
  EXPECT_EQ(clip(slot(1))->currentFrame(), 1) << "slot 1 shows empty, its scale taken back";
  ASSERT_NO_FATAL_FAILURE(takeBack(2));
  closeZoom(2);
  ASSERT_TRUE(open(2, 3));
  EXPECT_EQ(clip(slot(2))->currentFrame(), 1);
  EXPECT_TRUE(reachable(slot(2) + ".w1"));
}

// With movedone set the scale is no longer needed, so it stays visible but cannot be taken. The
// spot itself still opens, because the plate has not been laid.
TEST_F(Level2ScaleSlots, AScaleLeftLyingOnceTheScaleLockOpenedStaysThere) {
  V::scale1_hit = V::scale2_hit = V::scale3_hit = V::scales2_hit = true;
  V::movedone = true;  // the lock took the scale
  toScene(2);
  ASSERT_TRUE(open(2, 3)) << "the plate still has its place to go";
  EXPECT_EQ(clip(slot(2))->currentLabel(), "a3");
  EXPECT_TRUE(find(slot(2) + ".scale2")->visible);
  // The result of the press is not checked; what matters is that the bar and the flag are
  // unchanged after a full take time.
  press(slot(2) + ".scale2");
  advanceMs(kTakeMs);
  EXPECT_FALSE(holds(kScale));
  EXPECT_TRUE(V::scales2_hit);
}

// The spot has two jobs, the scale and the plate. Here movedone settles the first at once, so
// laying the plate is what retires it.
TEST_F(Level2ScaleSlots, ThePlatePlaysItsSlotOnceAndTheSpotRetiresOnlyWithThePlateIn) {
  V::movedone = true;  // the scale lock already solved
  toScene(2);
  ASSERT_TRUE(open(2, 3)) << "the plate still has its place to go";
  give(kPlate);
  ASSERT_TRUE(select(kPlate));
  ASSERT_TRUE(click(spot(2, 3) + ".plate.w1"));
  EXPECT_TRUE(V::plate_hit);
  EXPECT_FALSE(holds(kPlate));
  EXPECT_FALSE(inputOn());
  advanceFrames(20);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(clip(spot(2, 3) + ".plate")->currentLabel(), "a3");
  closeZoom(2);
  // Passes if the tap fails or if it lands without making spot 3 the open one; both mean the spot
  // is retired.
  EXPECT_FALSE(open(2, 3) && V::TopCount == 3) << "nothing left to do there";

  // Taking movedone back makes the spot live again while plate_hit stays set, which is the only
  // way here to see the plate's slot on a later visit.
  V::movedone = false;
  toScene(2);
  ASSERT_TRUE(open(2, 3));
  EXPECT_EQ(clip(spot(2, 3) + ".plate")->currentFrame(), 21) << "reopened on the end of its animation";
}

}  // namespace
}  // namespace vel::test
