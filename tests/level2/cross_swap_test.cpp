// Hub 5's cross swap (spot m1): the cover burnt away by the lighters, swaps of
// neighbouring tiles tapped as a player taps them, the win once the swap clue
// was seen, and what is not kept.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "level2_driver.h"
#include "levels/level2/l2_cross_swap.h"

namespace vel::test {
namespace {

using V = MyVar2;
using Marks = std::set<int>;

constexpr int kLighters = 31;
// The tiles whose clip stands on frame 1, out of 33. Both sets have twelve members, as a swap
// moves marks about but never adds or removes one.
const Marks kStart = {3, 6, 8, 10, 11, 14, 17, 20, 22, 25, 28, 33};
const Marks kGoal = {2, 5, 10, 14, 15, 16, 17, 18, 19, 20, 24, 29};
// Swaps that lead from kStart to kGoal, in this order. Some marks travel in two steps: the one on
// 8 goes to 9 and then to 16, and the one on 28 goes to 23 and then to 24. Changing the order of
// such pairs would leave a mark short of its place.
const std::vector<std::pair<int, int>> kSeries = {{2, 3},   {5, 6},   {8, 9},   {9, 16},  {11, 12}, {12, 19},
                                                  {15, 22}, {18, 25}, {23, 28}, {23, 24}, {30, 33}, {29, 30}};
constexpr Clock::Ms kSwapMs = 400 + 40;

class Level2CrossSwap : public ::testing::Test, public Level2Driver {
 protected:
  void SetUp() override { play(); }
  static std::string board() { return spot(5, 1) + ".zoom"; }
  static std::string tile(int k) { return board() + ".m" + std::to_string(k); }
  // Setting lighter_hit before the spot is opened skips the cover, so the board comes up on frame
  // 2. It does not set done5, so a test that wants the win must see the clue itself.
  void toBoard() {
    V::lighter_hit = true;
    toScene(5);
    ASSERT_TRUE(open(5, 1));
    ASSERT_EQ(clip(board())->currentFrame(), 2);
  }
  // The first tap chooses and the second swaps. Input is off while the tiles slide, so the wait is
  // needed before another tap can land. The tiles must be neighbours for a swap to happen.
  void swapTiles(int a, int b) {
    ASSERT_TRUE(click(tile(a))) << a;
    ASSERT_TRUE(click(tile(b))) << b;
    advanceMs(kSwapMs);
  }
  // Reads the marks from what is shown, not from the puzzle's own state: a tile on frame 1 counts
  // as marked.
  Marks marks() const {
    Marks out;
    for (int k = 1; k <= 33; ++k) {
      if (clip(tile(k))->currentFrame() == 1) out.insert(k);
    }
    return out;
  }
  bool glows(int k) const { return find(tile(k))->glow.has_value(); }
};

TEST_F(Level2CrossSwap, TheLightersBurnTheCoverAndTheSeriesSolvesItOnceTheClueWasSeen) {
  give(kLighters);
  toScene(3);
  ASSERT_TRUE(open(3, 4));  // the swap clue
  ASSERT_TRUE(V::done5);
  ASSERT_TRUE(closeZoom(3));
  toScene(5);
  ASSERT_TRUE(open(5, 1));
  EXPECT_TRUE(tappable(*this, board() + ".w1"));
  ASSERT_TRUE(select(kLighters));
  ASSERT_TRUE(click(board() + ".w1"));
  EXPECT_TRUE(V::lighter_hit);
  EXPECT_FALSE(holds(kLighters));
  EXPECT_FALSE(inputOn()) << "the cover burns with input off";
  advanceMs(400);
  ASSERT_EQ(clip(board())->currentFrame(), 2);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(marks(), kStart);
  for (int k = 1; k <= 33; ++k) EXPECT_TRUE(tappable(*this, tile(k)));
  // The loop stops one pair short, so that puzzle2 can be seen false after eleven swaps. The
  // twelfth, 29 with 30, is tapped out below to bring the last mark from 30 to 29.
  for (std::size_t i = 0; i + 1 < kSeries.size(); ++i) swapTiles(kSeries[i].first, kSeries[i].second);
  EXPECT_FALSE(V::puzzle2);
  ASSERT_TRUE(click(tile(kSeries.back().first)));
  ASSERT_TRUE(click(tile(kSeries.back().second)));
  advanceMs(kSwapMs);
  EXPECT_TRUE(V::puzzle2);
  EXPECT_FALSE(inputOn()) << "the win plays with input off";
  EXPECT_FALSE(reachable(back(5)));
  advanceFrames(10);
  EXPECT_EQ(clip(board())->currentLabel(), "a3");
  EXPECT_TRUE(inputOn());
  ASSERT_TRUE(closeZoom(5));
  EXPECT_EQ(clip(spot(5, 1) + ".mm")->currentFrame(), 2) << "the view's solved picture";
  ASSERT_TRUE(open(5, 1)) << "the spot stays open until the token grid is done";
  EXPECT_EQ(clip(board())->currentLabel(), "a3");
  EXPECT_TRUE(inputOn());
}

// The first half taps the cover with nothing selected and then with a wrong item, and both taps
// must land without effect. The second half reaches the goal without the clue: the marks equal
// kGoal, yet the board stays on frame 2 with input on.
TEST_F(Level2CrossSwap, TheCoverNeedsTheLightersAndTheGoalNeedsTheClue) {
  give(1);
  toScene(5);
  ASSERT_TRUE(open(5, 1));
  ASSERT_TRUE(click(board() + ".w1")) << "nothing selected";
  ASSERT_TRUE(select(1));
  ASSERT_TRUE(click(board() + ".w1")) << "another item";
  advanceMs(400);
  EXPECT_FALSE(V::lighter_hit);
  EXPECT_TRUE(holds(1));
  EXPECT_EQ(clip(board())->currentFrame(), 1);
  ASSERT_TRUE(closeZoom(5));
  toBoard();
  for (const auto& [a, b] : kSeries) swapTiles(a, b);
  EXPECT_EQ(marks(), kGoal);
  EXPECT_FALSE(V::puzzle2) << "the swap clue was never seen";
  EXPECT_EQ(clip(board())->currentFrame(), 2);
  EXPECT_TRUE(inputOn());
}

TEST_F(Level2CrossSwap, TheSecondTapSwapsANeighbourInEitherOrderAndDropsAnyOtherChoice) {
  toBoard();
  // 28 is marked and 23 is not, and 23 lies directly above 28. The mark therefore moves from 28 to
  // 23, and tapping them the other way round restores the start.
  swapTiles(28, 23);
  Marks expected = kStart;
  expected.erase(28);
  expected.insert(23);
  EXPECT_EQ(marks(), expected);
  swapTiles(23, 28);
  EXPECT_EQ(marks(), kStart) << "the same pair the other way round";
  // Neither tile is marked, so the marks cannot show that a swap took place. The input going off
  // does.
  ASSERT_TRUE(click(tile(1)));
  ASSERT_TRUE(click(tile(2)));
  EXPECT_FALSE(inputOn()) << "a swap slides with the level's input off";
  EXPECT_FALSE(reachable(back(5)));
  advanceMs(kSwapMs);
  EXPECT_EQ(marks(), kStart) << "two unmarked tiles swap to no change";
  // Tiles 1 and 3 share a row but have 2 between them, and 6 with 6 is the same tile tapped twice.
  // Both are refused without a slide, so input stays on and just the glow has to go.
  for (const auto& [first, second] : std::vector<std::pair<int, int>>{{1, 3}, {6, 6}}) {
    SCOPED_TRACE(std::to_string(first) + " then " + std::to_string(second));
    ASSERT_TRUE(click(tile(first)));
    EXPECT_TRUE(glows(first));
    ASSERT_TRUE(click(tile(second)));
    EXPECT_TRUE(inputOn()) << "nothing moves";
    advanceMs(100);
    EXPECT_FALSE(glows(first)) << "the choice drops after 50 ms";
    EXPECT_FALSE(glows(second));
    EXPECT_EQ(marks(), kStart);
  }
  swapTiles(6, 5);  // the next tap chooses a new first tile
  EXPECT_EQ(marks().count(5), 1u);
}

// Row k - 1 of the table lists tile k's neighbours. The rows are three tiles wide at the top and
// bottom and seven in the middle, so the step up or down is not constant: 1 is above 4, 4 is above
// 9, and 9 is above 16. The results are compared as sets, so the order in which neighbours returns
// them does not matter.
TEST(Level2CrossSwapBoard, EachTileNeighboursExactlyTheTilesAboveBelowLeftAndRight) {
  const std::vector<std::vector<int>> table = {
      {2, 4},           {1, 3, 5},       {2, 6},           {1, 5, 9},       {2, 4, 6, 10},    {3, 5, 11},
      {8, 14},          {7, 9, 15},      {4, 8, 10, 16},   {5, 9, 11, 17},  {6, 10, 12, 18},  {11, 13, 19},
      {12, 20},         {7, 15, 21},     {8, 14, 16, 22},  {9, 15, 17, 23}, {10, 16, 18, 24}, {11, 17, 19, 25},
      {12, 18, 20, 26}, {13, 19, 27},    {14, 22},         {15, 21, 23},    {16, 22, 24, 28}, {17, 23, 25, 29},
      {18, 24, 26, 30}, {19, 25, 27},    {20, 26},         {23, 29, 31},    {24, 28, 30, 32}, {25, 29, 33},
      {28, 32},         {29, 31, 33},    {30, 32},
  };
  for (int k = 1; k <= 33; ++k) {
    std::vector<int> got = L2CrossSwapPuzzle::neighbours(k);
    EXPECT_EQ(std::set<int>(got.begin(), got.end()), std::set<int>(table[k - 1].begin(), table[k - 1].end()))
        << "tile " << k;
  }
}

TEST_F(Level2CrossSwap, LeavingForgetsTheMarksAndARefusedChoiceDropsWithItsBoard) {
  toBoard();
  swapTiles(2, 3);
  // Tiles 1 and 3 are not neighbours, so the choice is due to drop after 50 ms. Closing first
  // leaves that delay to run out with the board gone, and the new board must neither glow nor
  // refuse its first taps.
  ASSERT_TRUE(click(tile(1)));
  ASSERT_TRUE(click(tile(3)));
  ASSERT_TRUE(closeZoom(5)) << "within the 50 ms";
  advanceMs(100);
  ASSERT_TRUE(open(5, 1));
  EXPECT_EQ(marks(), kStart);
  EXPECT_FALSE(glows(1));
  swapTiles(2, 3);
  EXPECT_EQ(marks().count(2), 1u) << "the new board takes taps from the start";
}

TEST_F(Level2CrossSwap, ASavedGameOpensOnTheBoardWithTheStartMarksAndASolvedOneOnItsSolvedLook) {
  // One store serves three drivers in turn, and each block destroys its driver before the next one
  // starts. Calls must go through game: an unqualified open or click would act on the fixture's
  // own driver.
  MemoryStoreFactory stores;
  {
    Level2Driver game(&stores);
    game.play();
    V::lighter_hit = true;
    game.toScene(5);
    ASSERT_TRUE(game.open(5, 1));
    // This moves the mark from 3 to 2. After the restart tile 3 is marked again, so the swap was
    // lost while the burnt cover was kept.
    ASSERT_TRUE(game.click(tile(2)));
    ASSERT_TRUE(game.click(tile(3)));
    game.advanceMs(kSwapMs);
    game.saveFromHome();
  }
  {
    Level2Driver game(&stores);
    game.resumeAfterRestart();
    ASSERT_EQ(V::TopCount, 1);
    ASSERT_EQ(game.clip(board())->currentFrame(), 2) << "never the cover again";
    EXPECT_EQ(game.clip(tile(3))->currentFrame(), 1) << "the swap was not kept";
    // The solve is set by hand rather than played, because this part tests just which look a saved
    // solve opens on.
    V::puzzle2 = true;
    game.saveFromHome();
  }
  Level2Driver game(&stores);
  game.resumeAfterRestart();
  EXPECT_EQ(game.clip(board())->currentLabel(), "a3");
  EXPECT_TRUE(game.inputOn());
  ASSERT_TRUE(game.closeZoom(5));
  EXPECT_EQ(game.clip(spot(5, 1) + ".mm")->currentFrame(), 2);
}

}  // namespace
}  // namespace vel::test
