// Hub 1's mat and pot close-ups, the pot's view and the heart lock, played.
#include <gtest/gtest.h>

#include <vector>

#include "hub1_driver.h"
#include "props/code_lock.h"

namespace vel::test {
namespace {

using V = MyVar1;

// Plays three of the hub's close-ups through their controls and checks the flags, the zoom's frame
// and the item each one yields. All progress is kept in V, and a close-up or a view reads it when
// it is opened or when the hub is entered, so tests that set flags directly must open or come back
// afterwards. The mat and the pot share the timed check expectFadeTo. The heart lock has a small
// helper class, used as a local object for the table of codes and as the fixture's base elsewhere.
constexpr int kPot = 2, kMat = 3, kHeart = 5;


// A fade step: input off for its 0.3 s, then the next stage.
void expectFadeTo(Hub1Driver& game, int spot, int frame) {
  // Must be called straight after the tap, while the fade is still running.
  EXPECT_FALSE(game.level()->mouseEnabled) << "input off during the fade";
  // The checks at 200 ms and 400 ms lie on either side of the 0.3 s fade.
  game.advanceMs(200);
  EXPECT_NE(game.clip(Hub1Driver::zoom(spot))->currentFrame(), frame);
  game.advanceMs(200);
  EXPECT_EQ(game.clip(Hub1Driver::zoom(spot))->currentFrame(), frame);
  EXPECT_TRUE(game.level()->mouseEnabled);
}

TEST(Hub1Mat, LiftingTheMatUncoversTheCharmAndTakingItFinishesTheSpot) {
  Hub1Driver game;
  game.play();
  ASSERT_TRUE(game.open(kMat));
  EXPECT_EQ(game.find(Hub1Driver::in(kMat, "lock"))->alpha, 0);
  EXPECT_EQ(game.find(Hub1Driver::in(kMat, "mm1"))->alpha, 0);
  ASSERT_TRUE(game.click(Hub1Driver::in(kMat, "cc")));
  EXPECT_TRUE(V::matclick);
  expectFadeTo(game, kMat, 2);
  EXPECT_EQ(game.find(Hub1Driver::in(kMat, "lock"))->alpha, 1);
  EXPECT_EQ(game.find(Hub1Driver::in(kMat, "mm1"))->alpha, 1);
  ASSERT_TRUE(game.press(Hub1Driver::in(kMat, "obj1")));
  EXPECT_TRUE(V::obj1_taken);
  game.advanceMs(Hub1Driver::kTakeMs);
  EXPECT_EQ(game.level()->array, std::vector<int>{2});
  ASSERT_TRUE(game.closeZoom());
  EXPECT_FALSE(game.clip(Hub1Driver::spot(kMat))->buttonMode) << "inert once the charm is taken";
}

TEST(Hub1Mat, ALiftedMatOpensOnItsLastStageAtOnce) {
  Hub1Driver game;
  game.play();
  // Set before opening, since the close-up chooses its stage at that moment.
  V::matclick = true;
  ASSERT_TRUE(game.open(kMat));
  EXPECT_EQ(game.clip(Hub1Driver::zoom(kMat))->currentFrame(), 2);
  EXPECT_TRUE(game.level()->mouseEnabled) << "no animation";
  EXPECT_TRUE(game.reachable(Hub1Driver::in(kMat, "obj1")));
}

TEST(Hub1Pot, TwoTapsUncoverTheLighter) {
  Hub1Driver game;
  game.play();
  ASSERT_TRUE(game.open(kPot));
  ASSERT_TRUE(game.click(Hub1Driver::in(kPot, "cc")));
  expectFadeTo(game, kPot, 2);
  EXPECT_EQ(game.find(Hub1Driver::in(kPot, "lock1"))->alpha, 0);
  // The second stage has a control of its own, cc1, in place of cc.
  ASSERT_TRUE(game.click(Hub1Driver::in(kPot, "cc1")));
  EXPECT_TRUE(V::potclick1);
  expectFadeTo(game, kPot, 3);
  ASSERT_TRUE(game.press(Hub1Driver::in(kPot, "lighter")));
  game.advanceMs(Hub1Driver::kTakeMs);
  EXPECT_EQ(game.level()->array, std::vector<int>{1});
}

// What the pot's spot shows in the scene, and where its close-up opens, by its flags.
TEST(Hub1Pot, TheViewAndTheCloseupFollowTheFlags) {
  struct Case {
    const char* state;
    bool potclick, potclick1, lighter;
    int viewFrame;
    // Whether the scene's picture shows its own lighter. The view rests on frame 3 from the first
    // tap on, so this is what tells the later states apart.
    bool lighterCopy;
    int opensOn;  // 0: the spot is inert
  };
  const Case cases[] = {
      {"untouched", false, false, false, 1, false, 1},
      {"after the first tap", true, false, false, 3, false, 2},
      {"after the second tap", true, true, false, 3, true, 3},
      {"lighter taken", true, true, true, 3, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Hub1Driver game;
    game.play();
    V::potclick = c.potclick;
    V::potclick1 = c.potclick1;
    V::lighter_taken = c.lighter;
    game.leaveAndComeBack();
    Clip* view = game.clip(Hub1Driver::spot(kPot));
    EXPECT_EQ(view->currentFrame(), c.viewFrame);
    // The lighter is looked up only on frame 3, the one frame where its state is compared.
    if (c.viewFrame == 3) { EXPECT_EQ(game.find(Hub1Driver::spot(kPot) + ".lighter")->visible, c.lighterCopy); }
    if (c.opensOn == 0) {
      EXPECT_FALSE(view->buttonMode);
      // An inert spot cannot be opened, so the close-up check is skipped.
      continue;
    }
    ASSERT_TRUE(game.open(kPot));
    EXPECT_EQ(game.clip(Hub1Driver::zoom(kPot))->currentFrame(), c.opensOn);
  }
}

// The heart lock: digits d1..d5 step on per tap; 1, 8, 7, 6, 5 with the stamp set opens it.
class HeartLockGame {
 public:
  HeartLockGame() {
    game.play();
    game.give(44);  // the letter, which the open lock takes away
  }
  // The cover gives way at once, so no time is advanced before the digits are used.
  void openFace() {
    ASSERT_TRUE(game.open(kHeart));
    ASSERT_TRUE(game.click(Hub1Driver::in(kHeart, "cc")));
    ASSERT_EQ(game.clip(Hub1Driver::zoom(kHeart))->currentFrame(), 2);
  }
  // Expects five numbers and every digit still on 1, so a value v takes v - 1 taps. For 1, 8, 7,
  // 6, 5 that is 0, 7, 6, 5 and 4 taps.
  void enter(const std::vector<int>& code) {
    for (int k = 1; k <= 5; ++k) {
      for (int f = 1; f < code[k - 1]; ++f) ASSERT_TRUE(game.click(Hub1Driver::in(kHeart, "d" + std::to_string(k))));
    }
  }
  // The digit's frame number is the value it shows.
  int digit(int k) { return game.clip(Hub1Driver::in(kHeart, "d" + std::to_string(k)))->currentFrame(); }
  Hub1Driver game;
};

class HeartLock : public ::testing::Test, public HeartLockGame {};

TEST(HeartLockCode, OpensOnlyOnItsCodeWithTheStampSet) {
  struct Case {
    const char* what;
    std::vector<int> code;
    bool stamp;
    bool opens;
  };
  // The last case shows that the first digit counts too: it starts on its right value, 1, and a
  // single tap spoils it.
  const Case cases[] = {
      {"the code with the stamp", {1, 8, 7, 6, 5}, true, true},
      {"the code without the stamp", {1, 8, 7, 6, 5}, false, false},
      {"one digit off", {1, 8, 7, 6, 4}, true, false},
      {"the first digit tapped", {2, 8, 7, 6, 5}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own game, so an opened lock or a tapped digit does not reach the next.
    HeartLockGame lock;
    Hub1Driver& game = lock.game;
    V::stampopen = c.stamp;
    lock.openFace();
    lock.enter(c.code);
    EXPECT_EQ(V::heart, c.opens);
    if (c.opens) {
      EXPECT_FALSE(game.level()->mouseEnabled) << "input off while it opens";
      // Runs just past the opening delay, when the box stands open and input returns.
      game.advanceMs(CodeLock::kOpeningDelayMs + 34);
      EXPECT_TRUE(game.level()->mouseEnabled);
      EXPECT_EQ(game.clip(Hub1Driver::zoom(kHeart))->currentFrame(), 4);
      EXPECT_TRUE(V::hint1);
      EXPECT_TRUE(game.level()->array.empty()) << "the letter leaves the bar";
      ASSERT_TRUE(game.press(Hub1Driver::in(kHeart, "piece1")));
      game.advanceMs(Hub1Driver::kTakeMs);
      EXPECT_EQ(game.level()->array, std::vector<int>{4});
    } else {
      // Leaves time for a late opening to show before the face and the letter are checked.
      game.advanceMs(500);
      EXPECT_EQ(game.clip(Hub1Driver::zoom(kHeart))->currentFrame(), 2);
      EXPECT_EQ(game.level()->array, std::vector<int>{44});
    }
  }
}

TEST_F(HeartLock, ANewVisitStartsOnTheCoverWithEveryDigitBack) {
  V::stampopen = false;
  openFace();
  enter({1, 8, 7, 6, 5});
  // The digit stands on 5, so four taps bring it to 9 and the other sixteen must leave it there.
  // The click results are not checked.
  for (int f = 0; f < 20; ++f) game.click(Hub1Driver::in(kHeart, "d5"));
  EXPECT_EQ(digit(5), 9) << "digits do not wrap";
  ASSERT_TRUE(game.closeZoom());
  // Changed between the visits, so the same code that failed before can now succeed.
  V::stampopen = true;
  ASSERT_TRUE(game.open(kHeart));
  EXPECT_EQ(game.clip(Hub1Driver::zoom(kHeart))->currentFrame(), 1);
  ASSERT_TRUE(game.click(Hub1Driver::in(kHeart, "cc")));
  // Also the condition enter() depends on, as it counts its taps from 1.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(digit(k), 1) << k;
  enter({1, 8, 7, 6, 5});
  EXPECT_TRUE(V::heart) << "the code entered again opens it now";
}

TEST_F(HeartLock, TheViewShowsTheOpenBoxAndHidesTheTakenPiece) {
  V::heart = true;
  game.leaveAndComeBack();
  EXPECT_EQ(game.clip(Hub1Driver::spot(kHeart))->currentFrame(), 3);
  EXPECT_TRUE(game.find(Hub1Driver::spot(kHeart) + ".piece1")->visible);
  V::piece1_taken = true;
  // The view does not follow the flag by itself here; the hub is entered again so that it reads
  // piece1_taken.
  game.leaveAndComeBack();
  EXPECT_FALSE(game.find(Hub1Driver::spot(kHeart) + ".piece1")->visible);
  ASSERT_TRUE(game.open(kHeart)) << "still openable until the tile puzzle is solved";
  EXPECT_EQ(game.clip(Hub1Driver::zoom(kHeart))->currentFrame(), 4);
  EXPECT_FALSE(game.find(Hub1Driver::in(kHeart, "piece1"))->visible);
}

}  // namespace
}  // namespace vel::test
