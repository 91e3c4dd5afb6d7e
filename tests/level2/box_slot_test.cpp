// Level 2's four boxes as a player meets them: the cabinet that the key
// unlocks, the boxes and the tool in it, and the slot that holds one box at a
// time and gives each box back.
#include <gtest/gtest.h>

#include <string>

#include "level2_driver.h"
#include "support/app_run.h"

namespace vel::test {
namespace {

using V = MyVar2;

// Item number of the key in the bar, used for give, select and holds alike. The tool's number, 24,
// is the one that must be held after the cabinet's tool is pressed.
constexpr int kKey = 23;
constexpr int kTool = 24;
constexpr int kPlacingFrames = 11;  // a placement's frames 2 to 12

// Box n's item number in the bar: the four boxes take consecutive numbers, so box 1 is 10, box 2
// is 11 and box 3 is 12. Some tests below write 11 and 12 directly.
int boxItem(int n) { return 9 + n; }
// Gives the flag that is true while box n lies in the slot and drops when the box is taken back.
// The result points at the static itself, so reading through it gives the value at that moment. n
// must be 1 to 4, as it indexes the table.
bool* boxLying(int n) {
  bool* const lying[] = {&V::box1_hit, &V::box2_hit, &V::box3_hit, &V::box4_hit};
  return lying[n - 1];
}
// Gives the flag that box n has been laid once. Unlike the lying flag it stays true after the box
// is taken back, and n has the same range of 1 to 4.
bool* boxDone(int n) {
  bool* const done[] = {&V::done1, &V::done2, &V::done3, &V::done4};
  return done[n - 1];
}

class Level2Boxes : public ::testing::Test, public Level2Driver {
 protected:
  static constexpr const char* kCabinet = "red.level.dor6.dor.m4.zoom";
  static constexpr const char* kSlot = "red.level.dor2.dor.m1.zoom";
  void SetUp() override { play(); }
  std::string inCabinet(const std::string& part) { return std::string(kCabinet) + "." + part; }
  std::string placement(int n) { return std::string(kSlot) + ".placement" + std::to_string(n); }
  // An ASSERT in a helper returns from the helper alone, so callers wrap this one, openSlot and
  // place in ASSERT_NO_FATAL_FAILURE to stop the test as well.
  void openCabinet() {
    toScene(6);
    ASSERT_TRUE(open(6, 4));
  }
  void openSlot() {
    toScene(2);
    ASSERT_TRUE(open(2, 1));
  }
  // Box n, held in the bar, laid into the empty slot.
  void place(int n) {
    // A box taken back from the slot is already in the bar, so it is given only when missing. That
    // lets a test place the same box twice.
    if (!holds(boxItem(n))) give(boxItem(n));
    ASSERT_TRUE(select(boxItem(n)));
    ASSERT_TRUE(click(std::string(kSlot) + ".w1"));
  }
};

TEST_F(Level2Boxes, TheKeyUnlocksTheCabinetWhoseLastBoxUncoversTheTool) {
  ASSERT_NO_FATAL_FAILURE(openCabinet());
  // The tap itself must land even with nothing selected. It is the flag below that shows it had no
  // effect.
  ASSERT_TRUE(click(inCabinet("w1")));
  EXPECT_FALSE(V::key1_hit) << "no key selected";
  give(kKey);
  ASSERT_TRUE(select(kKey));
  ASSERT_TRUE(click(inCabinet("w1")));
  EXPECT_TRUE(V::key1_hit);
  EXPECT_FALSE(holds(kKey));
  EXPECT_FALSE(inputOn()) << "no tap lands during the fade";
  advanceMs(400);
  EXPECT_TRUE(inputOn());
  ASSERT_EQ(clip(kCabinet)->currentFrame(), 2);

  // The order is deliberately not 1 to 4: frame 3 has to follow the last box taken, whichever
  // number it has. The frame is checked before each take, so the fourth pass still expects 2 with
  // one box left.
  for (int n : {3, 1, 4, 2}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(clip(kCabinet)->currentFrame(), 2) << "boxes remain";
    ASSERT_TRUE(press(inCabinet("box" + std::to_string(n))));
    advanceMs(kTakeMs);
    EXPECT_TRUE(holds(boxItem(n)));
  }
  EXPECT_TRUE(V::box_taken);
  ASSERT_EQ(clip(kCabinet)->currentFrame(), 3);
  ASSERT_TRUE(press(inCabinet("tool4")));
  advanceMs(kTakeMs);
  EXPECT_TRUE(holds(kTool));
  closeZoom(6);
  // This fails only if the spot opens and TopCount becomes 4. A refused open and an open that
  // leaves another TopCount both pass.
  EXPECT_FALSE(open(6, 4) && V::TopCount == 4) << "the spot retires with the tool taken";
}

TEST_F(Level2Boxes, TheCabinetReopensAtTheFurthestStateWithoutItsFade) {
  // The flags are set before the cabinet is opened, standing in for a key used and box 2 taken
  // earlier. Opening must then go straight to frame 2 with input on.
  V::key1_hit = V::box2_taken = true;
  ASSERT_NO_FATAL_FAILURE(openCabinet());
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(clip(kCabinet)->currentFrame(), 2);
  EXPECT_FALSE(find(inCabinet("box2"))->visible);
  EXPECT_TRUE(reachable(inCabinet("box1")));
  closeZoom(6);
  // No take runs here, so box_taken, which the last take would set, is set by hand with the single
  // flags.
  V::box1_taken = V::box3_taken = V::box4_taken = V::box_taken = true;
  ASSERT_TRUE(open(6, 4));
  EXPECT_EQ(clip(kCabinet)->currentFrame(), 3);
  EXPECT_TRUE(reachable(inCabinet("tool4")));
}

TEST_F(Level2Boxes, ABoxPlacedPlaysItsPlacingIsTakenBackAndCanBePlacedAgain) {
  ASSERT_NO_FATAL_FAILURE(openSlot());
  ASSERT_NO_FATAL_FAILURE(place(2));
  EXPECT_TRUE(V::box2_hit);
  EXPECT_TRUE(V::done2);
  EXPECT_FALSE(holds(11));
  // The slot's frame is n + 1 for box n and 1 when empty, so box 2 shows frame 3. The view's
  // picture, checked further down, uses the same numbering.
  EXPECT_EQ(clip(kSlot)->currentFrame(), 3);
  EXPECT_FALSE(inputOn()) << "the placing plays with input off";
  // One frame more than the placing's eleven, so that the checks come after its end.
  advanceFrames(kPlacingFrames + 1);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(clip(placement(2))->currentLabel(), "a3");

  ASSERT_TRUE(press(placement(2) + ".boxs2"));
  advanceMs(kTakeMs);
  EXPECT_TRUE(holds(11)) << "back in the bar";
  EXPECT_FALSE(V::box2_hit);
  EXPECT_TRUE(V::done2) << "it has lain there once";
  EXPECT_EQ(clip(kSlot)->currentFrame(), 1);
  EXPECT_TRUE(reachable(std::string(kSlot) + ".w1"));

  closeZoom(2);
  EXPECT_EQ(clip(spot(2, 1) + ".mm")->currentFrame(), 1) << "the view shows the slot empty";
  ASSERT_TRUE(open(2, 1));
  ASSERT_NO_FATAL_FAILURE(place(2));
  EXPECT_FALSE(inputOn()) << "placed again, it plays again";
  advanceFrames(kPlacingFrames + 1);
  closeZoom(2);
  EXPECT_EQ(clip(spot(2, 1) + ".mm")->currentFrame(), 3) << "the view shows box 2 lying";
  // No frames are advanced after this open, so input that is already on shows that the placing did
  // not run again.
  ASSERT_TRUE(open(2, 1));
  EXPECT_TRUE(inputOn()) << "reopened, the box lies placed without its animation";
  EXPECT_EQ(clip(placement(2))->currentLabel(), "a3");
}

TEST_F(Level2Boxes, TheSlotHoldsOneBoxAtATime) {
  ASSERT_NO_FATAL_FAILURE(openSlot());
  ASSERT_NO_FATAL_FAILURE(place(3));
  advanceFrames(kPlacingFrames + 1);
  give(boxItem(1));
  ASSERT_TRUE(select(boxItem(1)));
  // Selecting box 1 succeeds, but the slot's target w1 is out of reach while box 3 lies there.
  // Taking box 3 back brings it within reach again for place(1).
  EXPECT_FALSE(reachable(std::string(kSlot) + ".w1")) << "the slot takes no box while one lies in it";
  EXPECT_FALSE(V::box1_hit);
  ASSERT_TRUE(press(placement(3) + ".boxs3"));
  advanceMs(kTakeMs);
  ASSERT_NO_FATAL_FAILURE(place(1));
  EXPECT_TRUE(V::box1_hit);
  EXPECT_EQ(clip(kSlot)->currentFrame(), 2);
}

TEST_F(Level2Boxes, EveryBoxLaidOnceOpensTheWayToTheScissorsLockAndTheLastMayStay) {
  ASSERT_NO_FATAL_FAILURE(openSlot());
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    ASSERT_NO_FATAL_FAILURE(place(n));
    advanceFrames(kPlacingFrames + 1);
    EXPECT_TRUE(*boxDone(n));
    // The slot must be emptied before the next box can go in. Box 4 is left lying, which shows
    // that the fourth flag does not depend on taking the box back.
    if (n < 4) {
      ASSERT_TRUE(press(placement(n) + ".boxs" + std::to_string(n)));
      advanceMs(kTakeMs);
    }
  }
  EXPECT_TRUE(*boxLying(4));
  EXPECT_TRUE(V::done1 && V::done2 && V::done3 && V::done4);
}

// This is a plain TEST because AppRun supplies its own driver, while the fixture would start a
// second game over the same static flags.
TEST(Level2BoxesResumed, ABoxLyingInTheSlotStillLiesThereAfterARestart) {
  AppRun<Level2Driver> run;
  Level2Driver& first = run.game();
  ASSERT_NO_FATAL_FAILURE(first.play());
  first.toScene(2);
  ASSERT_TRUE(first.open(2, 1));
  first.give(12);
  ASSERT_TRUE(first.select(12));
  ASSERT_TRUE(first.click("red.level.dor2.dor.m1.zoom.w1"));
  first.advanceFrames(kPlacingFrames + 1);
  ASSERT_NO_FATAL_FAILURE(run.restartFromBackground());

  // The driver is asked for again after the restart instead of reusing first. Frame 4 is box 3's,
  // by the same n + 1 rule.
  Level2Driver& game = run.game();
  EXPECT_EQ(game.clip("red.level.dor2.dor.m1.zoom")->currentFrame(), 4);
  EXPECT_TRUE(game.inputOn());
  EXPECT_TRUE(game.reachable("red.level.dor2.dor.m1.zoom.placement3.boxs3"));
  EXPECT_TRUE(V::done3);
}

}  // namespace
}  // namespace vel::test
