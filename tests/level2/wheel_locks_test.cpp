// Level 2's wheel code locks (hub 1 m3, hub 3 m1, hub 4 m7, hub 5 m2) and the
// light switches of hub 6 m5 that the colour lock needs.
#include <gtest/gtest.h>

#include <vector>

#include "level2_driver.h"

namespace vel::test {
namespace {

using V = MyVar2;

// Exercises four wheel locks from one table: a row names the lock's spot, the wheel frames that
// open it, the flags that must be set first, and what it drops and gives. The fixture works in a
// fixed order: meet sets the flags, toWheels opens the spot and taps the cover, dial turns the
// wheels, and the tests then step the clock through delay and fade. The rows point into the static
// MyVar2 flags, so the game and the tests share one state.
struct Lock {
  const char* what;
  int hub, spot;
  std::vector<int> answer;
  std::vector<bool*> prerequisites;
  bool* solved;
  int removed;  // an item the lock's remover drops, 0 for none
  const char* prize;
  int item;
  bool* taken;
  bool fades;
};

// Tests pick rows by index (0 colour, 1 letter, 2 scissors, 3 scale), so a new row belongs at the
// end. The rows store flag addresses, not values, so they always show the current state.
const std::vector<Lock>& locks() {
  static const std::vector<Lock> rows = {
      {"colour", 1, 3, {4, 2, 6, 3}, {&V::light1, &V::light2, &V::light3, &V::light4}, &V::colordone, 0,
       "hammer", 4, &V::hammer_taken, true},
      {"letter", 3, 1, {5, 1, 4}, {&V::done7}, &V::letterdone, 15, "tool1", 20, &V::tool1_taken, false},
      {"scissors", 4, 7, {4, 5, 9, 7}, {&V::done1, &V::done2, &V::done3, &V::done4}, &V::numdone, 10, "sissor",
       27, &V::sissor_taken, true},
      {"scale", 5, 2, {3, 4, 2}, {&V::scale1_hit, &V::scale2_hit, &V::scale3_hit}, &V::movedone, 26, "tool5", 29,
       &V::tool5_taken, true},
  };
  return rows;
}

class Level2WheelLocks : public ::testing::Test, public Level2Driver {
 protected:
  void SetUp() override { play(); }
  static std::string lock(const Lock& l) { return spot(l.hub, l.spot) + ".zoom"; }
  static std::string wheel(const Lock& l, int k) { return lock(l) + ".d" + std::to_string(k); }
  static void meet(const Lock& l) {
    for (bool* flag : l.prerequisites) *flag = true;
  }
  // Opens the spot and taps the cover.
  void toWheels(const Lock& l) {
    toScene(l.hub);
    ASSERT_TRUE(open(l.hub, l.spot));
    ASSERT_TRUE(click(lock(l) + ".cc"));
    ASSERT_EQ(clip(lock(l))->currentFrame(), 2);
  }
  // Turns each wheel from frame 1 to the given frame, d1 first.
  void dial(const Lock& l, const std::vector<int>& frames) {
    // Clicks only go forward and the count starts from frame 1, so {4, 2, 6, 3} costs 3, 1, 5 and
    // 2 clicks, and a wheel whose answer is 1 gets none. A failed assert leaves this helper only;
    // the calling test runs on.
    for (std::size_t k = 1; k <= frames.size(); ++k) {
      for (int f = 1; f < frames[k - 1]; ++f) ASSERT_TRUE(click(wheel(l, static_cast<int>(k))));
    }
  }
};

TEST_F(Level2WheelLocks, TheAnswerOpensEachLockThroughItsDelayAndFadeAndGivesThePrize) {
  for (const Lock& l : locks()) {
    SCOPED_TRACE(l.what);
    meet(l);
    if (l.removed) give(l.removed);
    toWheels(l);
    EXPECT_FALSE(shown(std::string("dor") + std::to_string(l.hub) + ".Down_btn")) << "own back button stands in";
    dial(l, l.answer);
    EXPECT_TRUE(*l.solved);
    EXPECT_FALSE(inputOn());
    if (l.removed) {
      EXPECT_FALSE(holds(l.removed));
    }
    EXPECT_FALSE(reachable(wheel(l, 1)));
    // By 250 ms a lock without a fade already stands at "a3"; one with a fade is on frame 4 and
    // gets 400 ms more before input must be back.
    advanceMs(250);
    if (l.fades) {
      EXPECT_EQ(clip(lock(l))->currentFrame(), 4);
      EXPECT_FALSE(inputOn()) << "input stays off for the fade";
      advanceMs(400);
    }
    EXPECT_EQ(clip(lock(l))->currentLabel(), "a3");
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(shown(std::string("dor") + std::to_string(l.hub) + ".Down_btn"));
    ASSERT_TRUE(press(lock(l) + "." + l.prize));
    EXPECT_TRUE(*l.taken);
    advanceMs(kTakeMs);
    EXPECT_TRUE(holds(l.item));
    EXPECT_FALSE(reachable(lock(l) + "." + l.prize));
    ASSERT_TRUE(closeZoom(l.hub));
    EXPECT_EQ(clip(spot(l.hub, l.spot))->currentFrame(), 3) << "the view's open look";
    EXPECT_FALSE(reachable(spot(l.hub, l.spot) + "." + l.prize));
  }
}

TEST_F(Level2WheelLocks, AWrongCodeOrAMissingPrerequisiteOpensNothing) {
  for (const Lock& l : locks()) {
    for (bool met : {false, true}) {
      SCOPED_TRACE(std::string(l.what) + (met ? " wrong code" : " prerequisite missing"));
      meet(l);
      // One unset flag must be enough to keep the lock shut, so only the last is cleared. The next
      // pass calls meet again and sets it back.
      if (!met) *l.prerequisites.back() = false;
      toWheels(l);
      std::vector<int> code = l.answer;
      if (met) code.front() += 1;  // past its answer before the others reach theirs
      dial(l, code);
      EXPECT_FALSE(*l.solved);
      EXPECT_TRUE(inputOn());
      EXPECT_EQ(clip(lock(l))->currentFrame(), 2);
      ASSERT_TRUE(click(lock(l) + ".Down_btn"));
      EXPECT_EQ(clip(lock(l))->currentFrame(), 1);
      ASSERT_TRUE(closeZoom(l.hub));
    }
  }
}

TEST_F(Level2WheelLocks, ALockOpensAllTheSameWhenItsRemoversItemIsNotHeld) {
  const Lock& l = locks()[3];  // the scale lying in a scale slot
  give(9);
  meet(l);
  toWheels(l);
  dial(l, l.answer);
  EXPECT_TRUE(*l.solved);
  EXPECT_TRUE(holds(9));
  advanceMs(700);
  EXPECT_EQ(clip(lock(l))->currentLabel(), "a3");
}

TEST_F(Level2WheelLocks, TheOwnBackButtonReturnsToTheCoverAndForgetsTheWheels) {
  const Lock& l = locks()[1];
  toWheels(l);
  ASSERT_TRUE(click(wheel(l, 1)));
  EXPECT_FALSE(reachable(back(l.hub)));
  ASSERT_TRUE(click(lock(l) + ".Down_btn"));
  EXPECT_EQ(clip(lock(l))->currentFrame(), 1);
  EXPECT_TRUE(reachable(back(l.hub)));
  // Tapping the cover again must lay out fresh wheels: d1 went to frame 2 before the retreat and
  // has to be back on 1.
  ASSERT_TRUE(click(lock(l) + ".cc"));
  EXPECT_EQ(clip(wheel(l, 1))->currentFrame(), 1);
  ASSERT_TRUE(click(lock(l) + ".Down_btn"));
  ASSERT_TRUE(closeZoom(l.hub));
  EXPECT_EQ(V::TopCount, 0);
}

TEST_F(Level2WheelLocks, WheelsStopOnTheirLastFrameAndStillRunTheTest) {
  const Lock& l = locks()[1];  // the letter lock: d2's answer is its start frame
  meet(l);
  toWheels(l);
  const int last = clip(wheel(l, 2))->totalFrames();
  // From frame 1, last - 1 clicks reach the end and the remaining three must leave the wheel
  // there.
  for (int f = 0; f < last + 2; ++f) ASSERT_TRUE(click(wheel(l, 2)));
  EXPECT_EQ(clip(wheel(l, 2))->currentFrame(), last);
  // dial counts from frame 1 and gives d2 no click, so d2 stays on its last frame while d1 and d3
  // land on 5 and 4.
  dial(l, {5, 1, 4});
  EXPECT_FALSE(V::letterdone) << "d2 cannot come back to frame 1 in this wheel stage";
  ASSERT_TRUE(click(lock(l) + ".Down_btn"));
  ASSERT_TRUE(click(lock(l) + ".cc"));
  // Fresh wheels again: d1 goes to 5 and d2 keeps its starting 1, which leaves d3 three clicks
  // short of 4.
  dial(l, {5, 1, 1});
  EXPECT_FALSE(V::letterdone);
  for (int f = 1; f < 4; ++f) ASSERT_TRUE(click(wheel(l, 3)));
  EXPECT_TRUE(V::letterdone);
}

TEST_F(Level2WheelLocks, ASolvedLockReopensOpenWithoutTheFadeAndTheScissorsLockSetsTheReach) {
  const Lock& l = locks()[2];
  *l.solved = true;
  // The solved flag is set before the spot is opened, so neither the cover nor the wheels are
  // touched: opening alone must show "a3".
  toScene(l.hub);
  ASSERT_TRUE(open(l.hub, l.spot));
  EXPECT_EQ(clip(lock(l))->currentLabel(), "a3");
  EXPECT_TRUE(inputOn());
  EXPECT_TRUE(V::reach1);
  EXPECT_TRUE(reachable(lock(l) + ".sissor"));
}

TEST_F(Level2WheelLocks, OneSwitchShowsLitWhileTheFlagsAccumulateAcrossVisits) {
  auto lightSwitch = [](int k) { return spot(6, 5) + ".zoom.d" + std::to_string(k); };
  toScene(6);
  ASSERT_TRUE(open(6, 5));
  ASSERT_TRUE(click(lightSwitch(3)));
  ASSERT_TRUE(click(lightSwitch(1)));
  ASSERT_TRUE(click(lightSwitch(1)));
  EXPECT_EQ(clip(lightSwitch(1))->currentFrame(), 2);
  EXPECT_EQ(clip(lightSwitch(3))->currentFrame(), 1);
  EXPECT_TRUE(V::light1 && V::light3);
  EXPECT_FALSE(V::light2 || V::light4);
  ASSERT_TRUE(closeZoom(6));
  ASSERT_TRUE(open(6, 5));
  EXPECT_EQ(clip(lightSwitch(1))->currentFrame(), 1) << "every switch unlit at each opening";
  ASSERT_TRUE(click(lightSwitch(4)));
  ASSERT_TRUE(click(lightSwitch(2)));
  EXPECT_TRUE(V::light1 && V::light2 && V::light3 && V::light4);
  ASSERT_TRUE(closeZoom(6));

  // No meet here: the four flags come from the taps in hub 6 over two visits, and the lock in hub
  // 1 must accept them.
  const Lock& colour = locks()[0];
  toWheels(colour);
  dial(colour, colour.answer);
  EXPECT_TRUE(V::colordone);
}

}  // namespace
}  // namespace vel::test
