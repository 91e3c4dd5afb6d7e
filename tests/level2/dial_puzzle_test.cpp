// Hub 6's dial lock (spot m6): the green piece in its socket, the four dials
// turned by taps, the two marks of the first dial and what is not kept.
#include <gtest/gtest.h>

#include <string>

#include "level2_driver.h"
#include "levels/level2/l2_dial_puzzle.h"

namespace vel::test {
namespace {

using V = MyVar2;
constexpr int kGreen = 33;
// A dial's ten notches lie five frames apart: a1 is frame 1, a2 is frame 6, a6 is frame 26 and a10
// is frame 46. Frame 51 counts as position 1 again.
constexpr int kTurnFrames = 5;

class Level2DialPuzzle : public ::testing::Test, public Level2Driver {
 protected:
  void SetUp() override { play(); }
  static std::string closeup() { return spot(6, 6) + ".zoom"; }
  static std::string panel() { return closeup() + ".panel"; }
  static std::string puzzlePath() { return panel() + ".puzzle"; }
  static std::string dialPath(int n) { return puzzlePath() + ".c" + std::to_string(n); }
  // Looks the puzzle up at each call, because leaving the panel and coming back starts it afresh.
  // It gives null when nothing of this type is at the path, which toDials checks.
  L2DialPuzzle* puzzle() const { return dynamic_cast<L2DialPuzzle*>(find(puzzlePath())); }
  int frameOf(int n) const { return clip(dialPath(n))->currentFrame(); }
  // Opening the spot shows a cover first, and tapping cc leads to the panel on frame 2. Without
  // star_hit the panel still has its empty socket.
  void toPanel() {
    toScene(6);
    ASSERT_TRUE(open(6, 6));
    ASSERT_TRUE(click(closeup() + ".cc"));
    ASSERT_EQ(clip(closeup())->currentFrame(), 2);
  }
  void toDials() {
    // Set before the close-up is opened, so that the panel comes up with the piece in place and
    // the puzzle present.
    V::star_hit = true;
    toPanel();
    ASSERT_NE(puzzle(), nullptr);
  }
  // Presses a dial's button and lets the turn run to its notch.
  void turn(const char* stem, int n, int times = 1) {
    // Each press is followed by one frame more than a turn takes, so the next press finds the dial
    // at rest. An ASSERT that fails here ends the helper, not the test.
    for (int t = 0; t < times; ++t) {
      ASSERT_TRUE(click(puzzlePath() + "." + stem + std::to_string(n)));
      advanceFrames(kTurnFrames + 1);
    }
  }
};

TEST_F(Level2DialPuzzle, TheGreenPieceCompletesThePanelAndTheTwoMarksOpenTheLock) {
  give(kGreen);
  toPanel();
  EXPECT_FALSE(reachable(back(6))) << "the close-up's own back button stands in";
  EXPECT_TRUE(tappable(*this, closeup() + ".Down_btn"));
  EXPECT_TRUE(tappable(*this, panel() + ".w1"));
  ASSERT_TRUE(select(kGreen));
  ASSERT_TRUE(click(panel() + ".w1"));
  EXPECT_TRUE(V::star_hit);
  EXPECT_FALSE(holds(kGreen));
  EXPECT_FALSE(inputOn()) << "the piece fades in with input off";
  advanceMs(400);
  EXPECT_TRUE(inputOn());
  ASSERT_EQ(clip(panel())->currentFrame(), 2);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_TRUE(tappable(*this, dialPath(n)));
    EXPECT_TRUE(tappable(*this, puzzlePath() + ".Fwd" + std::to_string(n)));
    EXPECT_TRUE(tappable(*this, puzzlePath() + ".Bwd" + std::to_string(n)));
  }
  turn("Bwd", 1, 5);  // 1, 10, 9, 8, 7, 6
  EXPECT_EQ(clip(dialPath(1))->currentLabel(), "a6");
  EXPECT_FALSE(V::puzzle1);
  // Three turns go from 6 to 9. The fourth is pressed by hand and given exactly five frames, so
  // that the solve is seen as the dial reaches 10, before the 200 ms wait for the opening has run
  // out.
  turn("Fwd", 1, 3);
  ASSERT_TRUE(click(puzzlePath() + ".Fwd1"));
  advanceFrames(kTurnFrames);
  EXPECT_EQ(clip(dialPath(1))->currentLabel(), "a10");
  EXPECT_TRUE(V::puzzle1);
  EXPECT_TRUE(V::NumberDone);
  EXPECT_EQ(clip(closeup())->currentFrame(), 2) << "the opening waits 200 ms";
  // This passes the 200 ms wait, after which the wrapper's back button is in reach. The next 200
  // ms let the opening reach its a3 look.
  advanceMs(250);
  EXPECT_TRUE(reachable(back(6)));
  advanceMs(200);
  EXPECT_EQ(clip(closeup())->currentLabel(), "a3");
  EXPECT_TRUE(tappable(*this, closeup() + ".tool3"));
  ASSERT_TRUE(press(closeup() + ".tool3"));
  advanceMs(kTakeMs);
  EXPECT_TRUE(V::tool3_taken);
  EXPECT_TRUE(holds(22));
  ASSERT_TRUE(closeZoom(6));
  EXPECT_EQ(clip(spot(6, 6))->currentFrame(), 3);
  EXPECT_FALSE(find(spot(6, 6) + ".tool3")->visible);
}

// The panel without its piece has its own Bwd1, directly under the panel and not under the puzzle.
// Tapping it must land and change nothing, so the panel is still on frame 1 ten frames later.
TEST_F(Level2DialPuzzle, WithoutTheGreenPieceTheSocketAndTheButtonsDoNothing) {
  give(1);
  toPanel();
  ASSERT_TRUE(click(panel() + ".w1")) << "nothing selected";
  ASSERT_TRUE(select(1));
  ASSERT_TRUE(click(panel() + ".w1")) << "another item";
  ASSERT_TRUE(click(panel() + ".Bwd1"));
  advanceFrames(10);
  EXPECT_FALSE(V::star_hit);
  EXPECT_TRUE(holds(1));
  EXPECT_EQ(clip(panel())->currentFrame(), 1);
}

TEST_F(Level2DialPuzzle, TurnsStopOnTheNextNotchAndGoRoundBothWays) {
  toDials();
  // Backward from 1 the frames run 50, 49, 48, 47 and 46, which is the notch of a10. The forward
  // turn then crosses the end and settles on 1.
  turn("Bwd", 2);
  EXPECT_EQ(frameOf(2), 46) << "from frame 1 by frame 50";
  turn("Fwd", 2);
  EXPECT_EQ(frameOf(2), 1) << "past frame 51";
  EXPECT_EQ(clip(dialPath(2))->currentLabel(), "a1");
  // A forward press on dial 3 during dial 1's turn carries the turn over.
  ASSERT_TRUE(click(puzzlePath() + ".Fwd1"));
  advanceFrames(2);
  // Dial 1 has gone from frame 1 to 3 when the forward turn passes to dial 3, which runs on to its
  // own notch at 6. Dial 1 stays at 3, so its next turn has just three frames to go.
  ASSERT_TRUE(click(puzzlePath() + ".Fwd3"));
  advanceFrames(kTurnFrames + 1);
  EXPECT_EQ(frameOf(1), 3) << "left between two notches";
  EXPECT_EQ(frameOf(3), 6);
  turn("Fwd", 1);
  EXPECT_EQ(frameOf(1), 6) << "its next turn ends on its next notch";
  // Opposite turns on one dial cancel until another dial's press takes one over.
  ASSERT_TRUE(click(puzzlePath() + ".Fwd4"));
  advanceFrames(2);
  // The forward turn has brought dial 4 to frame 3. With both directions running it gains and
  // loses a frame each time, so it reaches no notch and neither turn ends.
  ASSERT_TRUE(click(puzzlePath() + ".Bwd4"));
  advanceFrames(8);
  EXPECT_EQ(frameOf(4), 3);
  // The forward turn moves over to dial 2, leaving the backward one alone on dial 4, which goes
  // from 3 to its notch at 1 in two frames. That notch ends both turns, so dial 2 stops at 3 after
  // the same two frames.
  ASSERT_TRUE(click(puzzlePath() + ".Fwd2"));
  advanceFrames(kTurnFrames + 1);
  EXPECT_EQ(frameOf(4), 1) << "the backward turn alone";
  EXPECT_EQ(frameOf(2), 3) << "the forward turn ended with it";
}

// The first dial needs 10 marked by a forward press and 6 by a backward one, in either order. In
// the second case it passes 6 and ends on 10, but with forward presses alone, so the mark for 6 is
// missing.
TEST_F(Level2DialPuzzle, EachMarkNeedsAPressInItsOwnDirection) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, int>> turns;  // (button, dial) in order
    bool solves;
  };
  // The round brackets matter: they choose the constructor that makes k copies of the pair.
  auto times = [](const char* b, int d, int k) { return std::vector<std::pair<const char*, int>>(k, {b, d}); };
  auto join = [](std::vector<std::pair<const char*, int>> a, const std::vector<std::pair<const char*, int>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Case cases[] = {
      {"forward to 10, then back to 6", join(times("Fwd", 1, 9), times("Bwd", 1, 4)), true},
      {"on 6 and 10 by forward presses only", times("Fwd", 1, 9), false},
      // Dial 1 rests on 6 after forward presses; a backward press on dial 2 latches it at dial 2's notch.
      {"the mark latched at another dial's notch", join(join(times("Fwd", 1, 5), times("Bwd", 2, 1)), times("Fwd", 1, 4)),
       true},
      // Back to 6, round to 1 and back to 10: the forward step from 10 ends on 1, which is not 10.
      {"frame 51 reads as position 1", join(join(times("Bwd", 1, 5), times("Bwd", 1, 6)), times("Fwd", 1, 1)), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    toDials();
    for (const auto& [button, dial] : c.turns) turn(button, dial);
    EXPECT_EQ(V::puzzle1, c.solves);
    // Cleared before leaving, so that the next case's toDials meets the cover again instead of the
    // open look of a solved lock.
    V::puzzle1 = V::NumberDone = false;
    ASSERT_TRUE(click(closeup() + ".Down_btn"));
    ASSERT_TRUE(closeZoom(6));
  }
}

// Dial 1 stands on 6 with its backward mark latched when it is left two frames into a forward
// turn. The ten frames that follow run with the panel gone. On return nine forward turns reach 10,
// which would solve the lock if the old mark had lasted.
TEST_F(Level2DialPuzzle, LeavingMidTurnDropsTheTurnAndTheMarksAndStepsNoDialThatIsGone) {
  toDials();
  turn("Bwd", 1, 5);
  ASSERT_TRUE(puzzle()->latched6());
  ASSERT_TRUE(click(puzzlePath() + ".Fwd1"));
  advanceFrames(2);
  ASSERT_TRUE(click(closeup() + ".Down_btn"));
  advanceFrames(10);
  ASSERT_TRUE(click(closeup() + ".cc"));
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(frameOf(n), 1);
  EXPECT_FALSE(puzzle()->latched6());
  turn("Fwd", 1, 9);
  EXPECT_FALSE(V::puzzle1) << "the backward mark was forgotten with the visit";
}

TEST_F(Level2DialPuzzle, ANotchLeavesAnotherPropsInputBlockAlone) {
  toDials();
  ASSERT_TRUE(click(puzzlePath() + ".Fwd2"));
  // The flight turns the level's input off for its own reasons while dial 2 is turning. Reaching
  // the notch must not turn it on again, so input is checked after the turn and once more when the
  // flight has ended.
  level()->subtakeInv(1);  // a take's flight, as a pick-up elsewhere starts one
  ASSERT_FALSE(inputOn());
  advanceFrames(kTurnFrames + 1);
  EXPECT_EQ(frameOf(2), 6);
  EXPECT_FALSE(inputOn()) << "the flight still holds the level's input";
  advanceMs(kTakeMs);
  EXPECT_TRUE(inputOn());
}

TEST_F(Level2DialPuzzle, LeavingDuringTheOpeningDelayStillEndsOnTheOpenLook) {
  toDials();
  // Nine forward turns mark 10, and three backward ones stop at 7. The last turn, to 6, gets
  // exactly five frames, so the back button is pressed while the opening is still waiting.
  turn("Fwd", 1, 9);
  turn("Bwd", 1, 3);
  ASSERT_TRUE(click(puzzlePath() + ".Bwd1"));
  advanceFrames(kTurnFrames);
  ASSERT_TRUE(V::puzzle1);
  ASSERT_TRUE(click(closeup() + ".Down_btn")) << "the back button is live meanwhile";
  EXPECT_EQ(clip(closeup())->currentLabel(), "a3");
  EXPECT_TRUE(reachable(back(6)));
  // Runs past the opening that was waiting when the player left. It must not disturb the open look
  // that the back button already brought, nor leave input off.
  advanceMs(400);
  EXPECT_EQ(clip(closeup())->currentLabel(), "a3");
  EXPECT_TRUE(inputOn());
}

TEST_F(Level2DialPuzzle, ASavedGameKeepsThePieceAndTheSolveButNotTheDials) {
  MemoryStoreFactory stores;
  {
    Level2Driver game(&stores);
    game.play();
    V::star_hit = true;
    game.toScene(6);
    ASSERT_TRUE(game.open(6, 6));
    ASSERT_TRUE(game.click(closeup() + ".cc"));
    // Moves dial 3 from frame 1 to 6 before saving, so that frame 1 after the restart shows that
    // the turn was lost.
    ASSERT_TRUE(game.click(puzzlePath() + ".Fwd3"));
    game.advanceFrames(kTurnFrames + 1);
    game.saveFromHome();
  }
  {
    Level2Driver game(&stores);
    game.resumeAfterRestart();
    ASSERT_EQ(V::TopCount, 6);
    // The restart reopens the spot on its cover, so cc has to be tapped again to see the panel.
    // Frame 2 there shows that the piece was kept.
    ASSERT_TRUE(game.click(closeup() + ".cc"));
    EXPECT_EQ(game.clip(panel())->currentFrame(), 2) << "the piece stays set";
    EXPECT_EQ(game.clip(dialPath(3))->currentFrame(), 1);
    // Both flags of a solve are set by hand, as a played solve sets them together. The third
    // driver must then open on the a3 look with the tool in reach, without a tap on the cover.
    V::puzzle1 = V::NumberDone = true;
    game.saveFromHome();
  }
  Level2Driver game(&stores);
  game.resumeAfterRestart();
  EXPECT_EQ(game.clip(closeup())->currentLabel(), "a3");
  EXPECT_TRUE(game.reachable(closeup() + ".tool3"));
}

}  // namespace
}  // namespace vel::test
