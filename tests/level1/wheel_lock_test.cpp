// Hub 4's four-dial lock: the spoon pries the panel open, each dial's wheel is
// turned by dragging until its mark has passed the fixed marks in order.
#include <gtest/gtest.h>

#include <vector>

#include "hub4_driver.h"
#include "wheel_hand.h"

namespace vel::test {
namespace {

using V = MyVar1;
using H = Hub4Driver;

constexpr int kSpoon = 14, kBanana = 11, kNut = 28;
constexpr Clock::Ms kOpeningMs = 1000;  // more than a dial's opening animation

// k runs from 1 to 4 and anything else reads outside the array. done5, the flag of the whole lock,
// is not among them. Returning a pointer lets a test read the flag as it stands after each action.
bool* done(int k) {
  static bool* const flags[] = {&V::done1, &V::done2, &V::done3, &V::done4};
  return flags[k - 1];
}

std::string part(const std::string& name) { return H::in(H::kDials, name); }
std::string dial(int k) { return part("d" + std::to_string(k)); }

// Wheels 1 and 2 turn anticlockwise, 3 and 4 clockwise. Tests negate this to turn a wheel the
// wrong way.
bool clockwise(int k) { return k >= 3; }

// The lock opened with the spoon already used on it, on its dials.
class WheelLock : public ::testing::Test {
 protected:
  // The flag is raised after play() and before the close-up opens, so openDials() finds the dials
  // on frame 2 without a spoon in the bar. hint2 is not touched here: tests that want a dial to
  // open set it themselves.
  void SetUp() override {
    game.play();
    V::spoon2_hit = true;
  }
  void openDials() {
    ASSERT_TRUE(game.open(H::kDials));
    ASSERT_EQ(game.frameOf(H::zoom(H::kDials)), 2);
  }
  // Works only from frame 2, where the dials wait. Each wheel has a frame of its own after that:
  // wheel 1 shows on 3 and wheel 4 on 6, which leaves 7 for the opened lock.
  void showWheel(int k) {
    ASSERT_TRUE(game.click(dial(k)));
    ASSERT_EQ(game.frameOf(H::zoom(H::kDials)), 2 + k);
  }
  int marker(int k) { return game.frameOf(dial(k) + ".aa"); }
  H game;
};

TEST(WheelLockPanel, OnlyTheSpoonPriesThePanelOpen) {
  struct Case {
    const char* selection;
    int selected;  // 0: nothing selected
    bool opens;
  };
  const Case cases[] = {{"nothing", 0, false}, {"another item", 3, false}, {"the big spoon", kSpoon, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selection);
    H game;
    game.play();
    // Both items are held in every case, so a refusal depends on what is selected and not on what
    // the bar lacks.
    game.give(kSpoon);
    game.give(3);
    ASSERT_TRUE(game.open(H::kDials));
    EXPECT_EQ(game.find(part("lock"))->alpha, 0);
    EXPECT_TRUE(tappable(game, part("w2")));
    if (c.selected) { ASSERT_TRUE(game.select(c.selected)); }
    ASSERT_TRUE(game.click(part("w2")));
    EXPECT_EQ(V::spoon2_hit, c.opens);
    if (!c.opens) {
      // This wait is longer than the 400 ms the real opening is given below, so an opening that
      // had wrongly started would show in the frame.
      game.advanceMs(500);
      EXPECT_EQ(game.frameOf(H::zoom(H::kDials)), 1);
      EXPECT_TRUE(game.holds(kSpoon));
      continue;
    }
    EXPECT_FALSE(game.holds(kSpoon)) << "dropped here whatever its other uses";
    EXPECT_FALSE(game.inputOn());
    game.advanceMs(400);
    EXPECT_TRUE(game.inputOn());
    EXPECT_EQ(game.frameOf(H::zoom(H::kDials)), 2);
    EXPECT_EQ(game.find(part("lock"))->alpha, 1);
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(tappable(game, dial(k))) << k;
  }
}

TEST_F(WheelLock, EachWheelOpensItsDialWhenTurnedThroughItsMarksAfterTheHint) {
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    V::hint2 = true;
    openDials();
    showWheel(k);
    EXPECT_EQ(marker(k), 2) << "the dial whose wheel shows is lit";
    EXPECT_TRUE(game.reachable(wheelOf(k) + ".wheel"));
    WheelHand hand(game, k);
    hand.grab();
    // The marks and their order come from the wheel's own table. Each sweep goes on from the last
    // angle the given way round, in steps of at most 5 degrees: anticlockwise from 0 to a mark at
    // 90 is a turn of 270, not 90.
    hand.sweepThroughMarks(clockwise(k));
    EXPECT_TRUE(*done(k));
    EXPECT_FALSE(hand.wheel().following()) << "no more moves once solved";
    game.advanceMs(200);
    EXPECT_FALSE(game.inputOn()) << "input off while the dial opens";
    // The hand lets go only after the dial is solved and its opening has begun, so this release
    // must neither disturb the opening nor put the wheel away early.
    hand.release();
    game.advanceMs(kOpeningMs + H::kTakeMs);
    EXPECT_TRUE(game.inputOn());
    EXPECT_EQ(game.frameOf(H::zoom(H::kDials)), k < 4 ? 2 : 7) << "the last opens the lock";
    if (k < 4) { EXPECT_FALSE(game.find(dial(k))->visible); }
    for (int j = k + 1; j <= 4; ++j) EXPECT_TRUE(game.reachable(dial(j))) << j;
    ASSERT_TRUE(game.closeZoom());
  }
  EXPECT_TRUE(V::done5) << "the last dial opened the lock";
}

TEST_F(WheelLock, WithoutTheHintEveryMarkCountsButTheDialStaysShut) {
  // One wheel of each direction. hint2 stays unset, so all marks can be counted while the done
  // flag stays down and the wheel keeps following the hand.
  for (int k : {1, 3}) {
    SCOPED_TRACE(k);
    openDials();
    showWheel(k);
    WheelHand hand(game, k);
    hand.grab();
    hand.sweepThroughMarks(clockwise(k));
    EXPECT_EQ(hand.wheel().count(), static_cast<int>(hand.wheel().table().order.size()));
    EXPECT_FALSE(*done(k));
    EXPECT_TRUE(hand.wheel().following());
    hand.release();
    EXPECT_EQ(game.frameOf(H::zoom(H::kDials)), 2) << "a release puts the wheel away";
    EXPECT_EQ(marker(k), 1);
    showWheel(k);
    EXPECT_EQ(WheelHand(game, k).wheel().count(), 0) << "a fresh wheel";
    EXPECT_EQ(game.find(wheelOf(k) + ".wheel")->rotation, 0);
    ASSERT_TRUE(game.closeZoom());
  }
}

TEST_F(WheelLock, TurningTheWrongWayCountsNothing) {
  V::hint2 = true;
  openDials();
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    showWheel(k);
    WheelHand hand(game, k);
    hand.grab();
    // Two full turns carry the hand past every mark twice, so a count of 0 cannot come from a mark
    // that was never reached.
    hand.sweepTo(clockwise(k) ? -720 : 720);
    EXPECT_EQ(hand.wheel().count(), 0);
    // The release also brings back the dials, which the next pass needs because the close-up is
    // opened only once, before the loop.
    hand.release();
    EXPECT_FALSE(*done(k));
  }
}

TEST_F(WheelLock, AMarkCountsOnlyAfterTheOneBeforeIt) {
  openDials();
  showWheel(1);
  WheelHand hand(game, 1);
  hand.grab();
  hand.jumpTo(hand.markAngle("tt2"));  // the disc jumps there, past nothing
  EXPECT_EQ(hand.wheel().count(), 0);
  // Passing tt3 and tt4 early earns nothing later either: when tt1 is reached the count becomes 1,
  // not 3, and tt2 has to be passed after it to make 2.
  hand.sweepToMark("tt3", false);
  hand.sweepToMark("tt4", false);
  EXPECT_EQ(hand.wheel().count(), 0) << "nothing counts before tt1";
  hand.sweepToMark("tt1", false);
  EXPECT_TRUE(hand.wheel().counted(0));
  EXPECT_EQ(hand.wheel().count(), 1);
  hand.sweepToMark("tt2", false);
  EXPECT_EQ(hand.wheel().count(), 2);
}

// A move with the pointer off the disc leaves the angle as it is: it reads as
// no turn, which the anticlockwise wheels take as theirs.
TEST_F(WheelLock, AMoveOffTheDiscCountsOnlyOnTheAnticlockwiseWheels) {
  struct Case {
    int wheel;
    const char* first;  // the first mark of its order
    int countAfterTheMoveOff;
  };
  const Case cases[] = {{1, "tt1", 1}, {3, "tt4", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wheel);
    openDials();
    showWheel(c.wheel);
    WheelHand hand(game, c.wheel);
    hand.grab();
    // Leaves the hand exactly on the first mark with nothing counted. The move off the disc then
    // repeats the same angle, and that turn of zero is enough to count the mark on wheel 1 but not
    // on wheel 3.
    hand.sweepToMark(c.first, !clockwise(c.wheel));  // the wrong way round: nothing counts
    ASSERT_EQ(hand.wheel().count(), 0);
    game.moveTo({hand.centre().x, hand.centre().y + 150});
    EXPECT_EQ(hand.wheel().gx(), hand.wheel().gy());
    EXPECT_EQ(hand.wheel().count(), c.countAfterTheMoveOff);
    hand.release();
    ASSERT_TRUE(game.closeZoom());
  }
}

TEST_F(WheelLock, CrossingStraightBelowTheCentreReadsAsATurnTheOtherWay) {
  openDials();
  showWheel(3);
  WheelHand hand(game, 3);
  hand.grab();
  hand.sweepTo(175);
  EXPECT_EQ(hand.wheel().gy(), 175);
  // A step of 10 crosses the bottom in a single move, without a stop at 180. The wheel keeps
  // angles between -180 and 180, so 185 reads as -175. gx holds the angle before the move and gy
  // the one after, and 175 to -175 looks like a drop of 350 although the hand went 10 clockwise.
  hand.sweepTo(185, 10);
  EXPECT_EQ(hand.wheel().gx(), 175);
  EXPECT_EQ(hand.wheel().gy(), -175);
  hand.sweepTo(190);
  EXPECT_EQ(hand.wheel().gx(), -175);
  EXPECT_EQ(hand.wheel().gy(), -170);
}

TEST_F(WheelLock, ADragReleasedAnywhereGoesBackToTheDials) {
  openDials();
  showWheel(2);
  // The drop point is away from the dials, so the release has to be noticed wherever the pointer
  // is.
  ASSERT_TRUE(game.drag(wheelOf(2) + ".wheel", {700, 200}));
  EXPECT_EQ(game.frameOf(H::zoom(H::kDials)), 2);
  EXPECT_EQ(marker(2), 1);
  EXPECT_FALSE(V::done2);
}

TEST_F(WheelLock, PressesGoThroughTheOverlayToTheDials) {
  openDials();
  const Rect over = game.find(part("overlay"))->getBounds(nullptr);
  const Rect d2 = game.find(dial(2))->getBounds(nullptr);
  ASSERT_TRUE(over.intersects(d2));
  // Aims at the dial's middle across and halfway down the strip where the two boxes overlap: with
  // an overlay from 100 to 200 and a dial from 150 to 250, that is 175. The check above matters,
  // because without an overlap there is no such strip and the click would prove nothing about the
  // overlay.
  game.clickAt({d2.x + d2.width / 2, (std::max(over.y, d2.y) + std::min(over.bottom(), d2.bottom())) / 2});
  EXPECT_EQ(game.frameOf(H::zoom(H::kDials)), 4);
}

TEST_F(WheelLock, SolvedDialsStayHiddenOnTheNextVisit) {
  V::done1 = V::done2 = V::done3 = true;
  openDials();
  for (int k = 1; k <= 3; ++k) EXPECT_FALSE(game.find(dial(k))->visible) << k;
  EXPECT_TRUE(tappable(game, dial(4)));
  showWheel(4);
  // Checked a second time because showing wheel 4 moves the close-up from frame 2 to 6, and the
  // solved dials must not reappear with the new frame.
  for (int k = 1; k <= 3; ++k) EXPECT_FALSE(game.find(dial(k))->visible) << k;
}

// The last dial: the banana leaves the bar, the spoon comes back unless all
// three of its uses are done, and the nut waits.
TEST(WheelLockOpen, TheLastDialGivesTheSpoonBackUnlessItsUsesAreDone) {
  struct Case {
    const char* what;
    bool spoon1, spoon3;
    bool handedBack;
  };
  const Case cases[] = {
      {"both other uses open", false, false, true},
      {"one other use open", true, false, true},
      {"every use done", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    H game;
    game.play();
    game.give(kBanana);
    // Leaves dial 4 as the only thing between the player and the open lock. The spoon is never
    // given to the bar here, so one found there afterwards can only have been handed back.
    V::spoon2_hit = V::hint2 = V::done1 = V::done2 = V::done3 = true;
    V::spoon1_hit = c.spoon1;
    V::spoon3_hit = c.spoon3;
    ASSERT_TRUE(game.open(H::kDials));
    ASSERT_TRUE(game.click(dial(4)));
    WheelHand hand(game, 4);
    hand.grab();
    hand.sweepThroughMarks(true);
    hand.release();
    game.advanceMs(kOpeningMs + H::kTakeMs);
    EXPECT_TRUE(V::done5);
    EXPECT_FALSE(game.holds(kBanana));
    EXPECT_EQ(game.holds(kSpoon), c.handedBack);
    // The front is read only when a spoon is due: with every use done the bar may be empty, and
    // front() on an empty vector is undefined.
    if (c.handedBack) { EXPECT_EQ(game.level()->array.front(), kSpoon); }
    EXPECT_EQ(game.frameOf(H::zoom(H::kDials)), 7);
    EXPECT_TRUE(tappable(game, part("nut")));
    ASSERT_TRUE(game.press(part("nut")));
    game.advanceMs(H::kTakeMs);
    EXPECT_TRUE(V::nut_taken);
    // The newest item goes to the front, so the nut stands before a spoon that was handed back.
    EXPECT_EQ(game.level()->array.front(), kNut);
    ASSERT_TRUE(game.closeZoom());
    EXPECT_FALSE(game.clip(H::spot(H::kDials))->buttonMode);
    EXPECT_EQ(game.frameOf(H::spot(H::kDials)), 3);
  }
}

TEST(WheelLockOpen, ALaterVisitDropsTheBananaAgainButGivesNoSecondSpoon) {
  H game;
  game.play();
  V::spoon2_hit = V::done1 = V::done2 = V::done3 = V::done4 = V::done5 = true;
  game.give(3);
  // Something has to be selected before the visit, or the cleared selection checked at the end
  // would show nothing.
  ASSERT_TRUE(game.select(3));
  ASSERT_TRUE(game.open(H::kDials));
  EXPECT_EQ(game.frameOf(H::zoom(H::kDials)), 7);
  // Gives a wrongly returned spoon time to reach the bar before its contents are compared.
  game.advanceMs(H::kTakeMs);
  EXPECT_EQ(game.level()->array, std::vector<int>{3}) << "no spoon again";
  EXPECT_EQ(game.clip(H::icon(3))->currentFrame(), 1) << "the banana's drop clears the selection";
}

}  // namespace
}  // namespace vel::test
