// Hub 2's line push (spot m5): pushes and swaps tapped as a player taps them,
// the win with the hammer used, the holder's reward and what is not kept.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "level2_driver.h"

namespace vel::test {
namespace {

using V = MyVar2;
using Cells = std::set<int>;

// Cells are numbered 1 to 20, and these sets name the ones that hold a token. From the pushes
// tested below, 5 to 10 form the line of L1 and R1, 11 to 16 that of L2 and R2. U1 and D1 work on
// 1, 3, 7, 13, 17, 19, and U2 and D2 on 2, 4, 8, 14, 18, 20.
const Cells kStart = {1, 3, 5, 7, 8, 10, 11, 12, 14, 16, 18, 20};
const Cells kGoal = {1, 2, 3, 4, 5, 6, 11, 12, 17, 18, 19, 20};
// The last press must be a push that moves a token, because a goal formed by a swap is not tested
// for the win.
const std::vector<std::string> kSolution = {"L1", "L2", "U2", "t2", "L2", "D1", "t3", "L2", "t4", "L1", "t1", "L1"};
constexpr Clock::Ms kPushMs = 10 + 400 + 40;

class Level2LinePush : public ::testing::Test, public Level2Driver {
 protected:
  void SetUp() override { play(); }
  // The path helpers are static, so the save test can use them with drivers of its own as well as
  // with the fixture's.
  static std::string holder() { return spot(2, 5) + ".zoom"; }
  static std::string puzzle() { return holder() + ".puzzle"; }
  static std::string control(const std::string& name) { return puzzle() + "." + name; }
  // Ends on the close-up's frame 2, where the puzzle is in play. The hammer plays no part in
  // getting here; it matters only for the win.
  void toPuzzle() {
    toScene(2);
    ASSERT_TRUE(open(2, 5));
    ASSERT_TRUE(click(holder() + ".cc"));
    ASSERT_EQ(clip(holder())->currentFrame(), 2);
  }
  // A push or a swap, then time for a push to be worked out and slide.
  void tap(const std::string& name) {
    // The click is accepted even where the push moves nothing, so callers compare tokens()
    // afterwards to learn what it did.
    ASSERT_TRUE(click(control(name))) << name;
    advanceMs(kPushMs);
  }
  // Reads the layout from what the cells show: frame 1 is a token. It is meaningful only once a
  // slide is over, which tap() waits for.
  Cells tokens() const {
    Cells out;
    for (int k = 1; k <= 20; ++k) {
      if (clip(control("m" + std::to_string(k)))->currentFrame() == 1) out.insert(k);
    }
    return out;
  }
  // Sets up a position without playing to it, using the frames tokens() reads back: 1 for a token,
  // 3 for an empty cell.
  void lay(const Cells& cells) {
    for (int k = 1; k <= 20; ++k) clip(control("m" + std::to_string(k)))->gotoAndStop(cells.count(k) ? 1 : 3);
  }
};

// Follows one visit from the first tap to the retired spot. The hammer flag is set before anything
// else because the win is refused without it.
TEST_F(Level2LinePush, TheTwelvePressSolutionOpensTheHolderAndGivesToolEight) {
  V::hammer1_hit = true;
  toScene(2);
  ASSERT_TRUE(open(2, 5));
  EXPECT_TRUE(tappable(*this, holder() + ".cc"));
  ASSERT_TRUE(click(holder() + ".cc"));
  EXPECT_FALSE(reachable(back(2))) << "the close-up's own back button stands in";
  for (const char* name : {"L1", "L2", "R1", "R2", "U1", "U2", "D1", "D2", "t1", "t2", "t3", "t4"}) {
    EXPECT_TRUE(tappable(*this, control(name)));
  }
  EXPECT_TRUE(tappable(*this, holder() + ".Down_btn"));
  // Plays eleven of the twelve presses. The last one is clicked by hand further down, so that the
  // moment after the win can be looked at.
  for (std::size_t i = 0; i + 1 < kSolution.size(); ++i) tap(kSolution[i]);
  EXPECT_FALSE(V::puzzle4) << "no shorter prefix solves it";
  ASSERT_TRUE(click(control(kSolution.back())));
  // This is 430 ms, 20 less than tap() waits: long enough for the push to end and the win to be
  // noticed, while the lid is still fading on frame 4.
  advanceMs(10 + 400 + 20);
  EXPECT_TRUE(V::puzzle4);
  EXPECT_EQ(clip(holder())->currentFrame(), 4);
  EXPECT_FALSE(inputOn()) << "the lid fades with the level's input off";
  advanceMs(400);
  EXPECT_EQ(clip(holder())->currentLabel(), "a3");
  EXPECT_TRUE(inputOn());
  EXPECT_TRUE(reachable(back(2)));
  EXPECT_TRUE(tappable(*this, holder() + ".tool8"));
  ASSERT_TRUE(press(holder() + ".tool8"));
  advanceMs(kTakeMs);
  EXPECT_TRUE(V::tool8_taken);
  EXPECT_TRUE(holds(36));
  EXPECT_FALSE(reachable(holder() + ".tool8"));
  ASSERT_TRUE(closeZoom(2));
  EXPECT_EQ(clip(spot(2, 5))->currentFrame(), 3) << "the solved view";
  ASSERT_TRUE(openSpot(2, 5));  // its solved look shows, but a tap opens nothing
  EXPECT_EQ(openSpotNumber(), 0) << "retired once tool 8 is taken";
}

TEST_F(Level2LinePush, EachPushFromTheStartMovesTheRearmostRunOneCell) {
  struct Case {
    const char* button;
    Cells gone, added;
  };
  // Each row gives the cells that empty and fill. R2 shows a run of two: 11 and 12 move to 12 and
  // 13, so only 11 empties and only 13 fills. D1 moves 1, 3, 7 to 3, 7, 13. U1 and D2 change
  // nothing, since their tokens already touch the front end.
  const Case cases[] = {
      {"L1", {10}, {9}}, {"R1", {5}, {6}},  {"L2", {16}, {15}}, {"R2", {11}, {13}},
      {"U2", {20}, {4}}, {"D1", {1}, {13}}, {"U1", {}, {}},     {"D2", {}, {}},
  };
  toPuzzle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Leaving by the puzzle's own back button and opening it again restores the start position, so
    // no case inherits the push of the one before.
    ASSERT_TRUE(click(holder() + ".Down_btn"));
    ASSERT_TRUE(click(holder() + ".cc"));
    ASSERT_EQ(tokens(), kStart) << "every visit starts from the start position";
    ASSERT_TRUE(click(control(c.button)));
    // The second push must be one that could move from the start, or ignoring it would prove
    // nothing: R1 would fill 6 and L1 would fill 9. It is dropped even after U1 and D2, which move
    // nothing themselves.
    ASSERT_TRUE(click(control(c.button == std::string("L1") ? "R1" : "L1"))) << "a second push meanwhile";
    advanceFrames(2);
    // A push that moves nothing has no slide, so there is no blocked input to look for.
    if (!c.gone.empty()) {
      EXPECT_FALSE(reachable(control("t1"))) << "the puzzle's own input is off while it slides";
      EXPECT_TRUE(inputOn()) << "the level's is not";
    }
    advanceMs(kPushMs);
    Cells expected = kStart;
    for (int k : c.gone) expected.erase(k);
    expected.insert(c.added.begin(), c.added.end());
    EXPECT_EQ(tokens(), expected) << "one push, of one cell";
    EXPECT_TRUE(reachable(control("t1")));
  }
}

// Every layout keeps twelve tokens, as in play. The third is the goal position itself, which is
// why an extra L1 after the solution leaves it alone.
TEST_F(Level2LinePush, AnEmptyOrFullLineAndOneWhoseTokensTouchTheFrontNeverMove) {
  const std::vector<Cells> layouts = {
      {1, 2, 3, 4, 17, 18, 19, 20, 11, 12, 13, 14},  // row 3 empty
      {5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 19, 20},        // row 3 full
      {5, 6, 1, 2, 3, 4, 11, 12, 17, 18, 19, 20},     // row 3's tokens at its front end
  };
  toPuzzle();
  for (const Cells& layout : layouts) {
    lay(layout);
    tap("L1");
    EXPECT_EQ(tokens(), layout);
  }
}

// Two conditions are held apart here. The solution is first played without the hammer, then the
// hammer is set while the goal already lies there, and neither a push that moves nothing nor a
// swap may turn that into a win.
TEST_F(Level2LinePush, TheGoalSolvesOnlyWithTheHammerUsedAndAfterAPushThatMoves) {
  toPuzzle();
  for (const std::string& name : kSolution) tap(name);
  EXPECT_EQ(tokens(), kGoal);
  EXPECT_FALSE(V::puzzle4) << "the hammer has not been used";
  V::hammer1_hit = true;
  tap("L1");  // its run touches the front end: nothing moves, no test
  // Swapping twice with the same button puts the tokens back, so the goal is broken and formed
  // again without any push.
  tap("t4");
  tap("t4");  // the goal formed again, by a swap
  EXPECT_EQ(tokens(), kGoal);
  EXPECT_FALSE(V::puzzle4);
  EXPECT_EQ(clip(holder())->currentFrame(), 2);
}

TEST_F(Level2LinePush, LeavingMidPushForgetsTheLayoutAndTheEndOfThatPushDoesNothing) {
  V::hammer1_hit = true;
  toPuzzle();
  tap("L1");
  ASSERT_TRUE(click(control("R2")));
  // Well inside the 450 ms of a push, so R2 is still under way when the player leaves.
  advanceMs(100);
  ASSERT_TRUE(click(holder() + ".Down_btn")) << "the own back button stays live during a push";
  EXPECT_TRUE(reachable(back(2)));
  // Lets the time at which the abandoned push would have ended go by before the puzzle is opened
  // again; a late ending would otherwise disturb the new layout.
  advanceMs(kPushMs);
  ASSERT_TRUE(click(holder() + ".cc"));
  EXPECT_EQ(tokens(), kStart);
  // From the start position R1 moves 5 to 6, which shows that the abandoned push has not left the
  // puzzle busy.
  tap("R1");
  EXPECT_EQ(tokens().count(6), 1u);
}

// Three games run in turn on the same stores. The inner scopes end each of the first two before
// the next starts, so only what was saved can carry over.
TEST_F(Level2LinePush, ASavedGameResumesOnTheStartPositionAndASolvedOneOnTheReward) {
  MemoryStoreFactory stores;
  {
    Level2Driver game(&stores);
    game.play();
    game.toScene(2);
    ASSERT_TRUE(game.open(2, 5));
    ASSERT_TRUE(game.click(holder() + ".cc"));
    ASSERT_TRUE(game.click(control("L1")));
    game.advanceMs(kPushMs);
    game.saveFromHome();
  }
  {
    Level2Driver game(&stores);
    game.resumeAfterRestart();
    ASSERT_EQ(V::TopCount, 5) << "the spot reopens";
    EXPECT_EQ(game.clip(holder())->currentFrame(), 1);
    ASSERT_TRUE(game.click(holder() + ".cc"));
    // Cell 10 is the one L1 emptied before the save, so a token there means the start position is
    // back.
    EXPECT_EQ(game.clip(control("m10"))->currentFrame(), 1) << "the push was not kept";
    // The solved flag is set by hand: this part is about what a resumed game shows, not about
    // solving.
    V::puzzle4 = true;
    game.saveFromHome();
  }
  Level2Driver game(&stores);
  game.resumeAfterRestart();
  EXPECT_EQ(game.clip(holder())->currentLabel(), "a3");
  EXPECT_TRUE(game.reachable(holder() + ".tool8"));
  ASSERT_TRUE(game.closeZoom(2));
  EXPECT_EQ(game.clip(spot(2, 5))->currentFrame(), 3);
  EXPECT_TRUE(game.find(spot(2, 5) + ".tool8")->visible) << "tool 8 still lies in the open holder";
}

}  // namespace
}  // namespace vel::test
