// Hub 2's token grid (spot m6): the twelve tokens laid from the bar, the swaps
// onto the loop once the cross swap is solved, the traced loop, the reward and
// what is not kept.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "display/text_field.h"
#include "level2_driver.h"

namespace vel::test {
namespace {

using V = MyVar2;
constexpr int kToken = 5;
// The cells in the order they are traced. Read in rows of five, each is next to the one before,
// straight or diagonally, and 9 leads back to 3 to close the loop.
const std::vector<int> kLoop = {3, 7, 11, 12, 17, 22, 23, 24, 19, 14, 15, 9};
// With tokens laid in 1 to 12, the cells 3, 7, 9, 11 and 12 are already on the loop. The other
// seven tokens each need one swap onto the seven loop cells still empty.
const std::vector<std::pair<int, int>> kOntoLoop = {{1, 14}, {2, 15}, {4, 17}, {5, 19}, {6, 22}, {8, 23}, {10, 24}};

class Level2TokenGrid : public ::testing::Test, public Level2Driver {
 protected:
  void SetUp() override { play(); }
  static std::string closeup() { return spot(2, 6) + ".zoom"; }
  static std::string grid() { return closeup() + ".puzzle"; }
  static std::string part(const char* stem, int k) { return grid() + "." + stem + std::to_string(k); }
  // Tokens in the bar, as if taken in the scenes.
  void holdTokens(int count) {
    // The bar shows one icon for all tokens and the number is kept in IconCount. Giving the item
    // adds nothing to it: after 12 here, eleven laid tokens leave 1.
    V::IconCount = count;
    give(kToken);
  }
  void toGrid() {
    toScene(2);
    ASSERT_TRUE(open(2, 6));
    ASSERT_NE(find(grid()), nullptr);
  }
  // Selects again for every token, since laying one drops the selection. The click succeeds even
  // on a socket that refuses the token, so callers check the outcome themselves.
  void lay(int socket) {
    ASSERT_TRUE(select(kToken));
    ASSERT_TRUE(click(part("hit", socket))) << socket;
  }
  // The first tap picks a cell and the second swaps the two. The wait covers the slide, during
  // which the level's input is off and a further tap would be lost.
  void swapCells(int a, int b) {
    ASSERT_TRUE(click(part("m", a)));
    ASSERT_TRUE(click(part("m", b)));
    advanceMs(150);
  }
  // Reads stage 2, where frame 2 of a cell is a token. In stage 1 the sockets are the hit clips
  // instead.
  std::set<int> tokens() const {
    std::set<int> out;
    for (int k = 1; k <= 25; ++k) {
      if (clip(part("m", k))->currentFrame() == 2) out.insert(k);
    }
    return out;
  }
  // A test setting: a token laid in socket k on an earlier visit.
  static void laid(int k) { V::statics().ref<bool>("round" + std::to_string(k) + "_hit") = true; }
  // Returns an empty text when the icon or its text field is not there, so a comparison fails
  // cleanly instead of crashing.
  std::string countShown() const {
    auto* text = dynamic_cast<TextField*>(find(icon(kToken) + ".gtxt"));
    return text ? text->text : "";
  }
};

// Takes the grid through its three stages in one visit, which are the frames of its clip: laying,
// swapping, tracing. The cross swap is marked solved first, because stage 2 does not end without
// it.
TEST_F(Level2TokenGrid, TwelveTokensLaidSwappedOntoTheLoopAndTracedOpenTheGrid) {
  V::puzzle2 = true;
  holdTokens(12);
  toGrid();
  for (int k = 1; k <= 25; ++k) EXPECT_TRUE(tappable(*this, part("hit", k)));
  // Stops one short of twelve, to show that the count falls with each token and that the stage
  // does not change early.
  for (int k = 1; k <= 11; ++k) lay(k);
  EXPECT_EQ(V::IconCount, 1);
  EXPECT_EQ(countShown(), "1");
  EXPECT_EQ(clip(icon(kToken))->currentFrame(), 1) << "each token needs its own selection";
  EXPECT_EQ(clip(grid())->currentFrame(), 1);
  lay(12);
  EXPECT_FALSE(holds(kToken)) << "the last token leaves the bar";
  EXPECT_TRUE(V::round_hit);
  ASSERT_EQ(clip(grid())->currentFrame(), 2) << "stage 2 at once";
  EXPECT_EQ(tokens(), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  // Six of the seven swaps use the helper. The last is tapped by hand so that input can be checked
  // during its slide, before the win is tested.
  for (std::size_t i = 0; i + 1 < kOntoLoop.size(); ++i) swapCells(kOntoLoop[i].first, kOntoLoop[i].second);
  ASSERT_TRUE(click(part("m", kOntoLoop.back().first)));
  ASSERT_TRUE(click(part("m", kOntoLoop.back().second)));
  EXPECT_FALSE(inputOn()) << "a swap slides with the level's input off";
  advanceMs(150);
  EXPECT_TRUE(V::rounddone);
  ASSERT_EQ(clip(grid())->currentFrame(), 3);
  EXPECT_FALSE(find(part("d", 1))->visible);
  // The first tap only sets the starting point; from then on tap i+1 shows segment i. Twelve taps
  // give eleven segments, and the twelfth needs a thirteenth tap, back on cell 3.
  for (std::size_t i = 0; i < kLoop.size(); ++i) {
    ASSERT_TRUE(click(part("m", kLoop[i])));
    if (i >= 1) {
      EXPECT_TRUE(find(part("d", static_cast<int>(i)))->visible) << "segment " << i;
    }
  }
  EXPECT_FALSE(V::puzzle3);
  EXPECT_FALSE(find(part("d", 12))->visible);
  ASSERT_TRUE(click(part("m", kLoop.front())));
  EXPECT_TRUE(V::puzzle3);
  EXPECT_FALSE(inputOn()) << "the opening plays with input off";
  advanceFrames(9);
  EXPECT_EQ(clip(closeup())->currentLabel(), "a3");
  EXPECT_TRUE(inputOn());
  EXPECT_TRUE(tappable(*this, closeup() + ".tool7"));
  ASSERT_TRUE(press(closeup() + ".tool7"));
  advanceMs(kTakeMs);
  EXPECT_TRUE(holds(35));
  ASSERT_TRUE(closeZoom(2));
  EXPECT_EQ(clip(spot(2, 6) + ".mm")->currentFrame(), 3);
  EXPECT_FALSE(find(spot(2, 6) + ".mm.tool7")->visible);
}

// One socket is tried in every refused way: nothing selected, another item selected, and already
// full. Between these the single token is laid, which also empties the bar.
TEST_F(Level2TokenGrid, ASocketTakesATokenOnlyWhenEmptyWithATokenSelectedAndHeld) {
  give(1);
  holdTokens(1);
  toGrid();
  ASSERT_TRUE(click(part("hit", 5))) << "nothing selected";
  ASSERT_TRUE(select(1));
  ASSERT_TRUE(click(part("hit", 5))) << "another item";
  EXPECT_EQ(clip(part("hit", 5))->currentFrame(), 1);
  lay(5);
  EXPECT_TRUE(V::round5_hit);
  EXPECT_FALSE(holds(kToken)) << "the last held token leaves the bar";
  EXPECT_EQ(V::rounds, 1);
  ASSERT_TRUE(closeZoom(2));
  // A new token is needed to try the full socket, as the only one has just been laid. Picking it
  // up also shows the icon returning after it had left the bar.
  ASSERT_TRUE(press(hubPath(2) + ".round3"));  // a token lying in the scene
  advanceMs(kTakeMs);
  EXPECT_TRUE(holds(kToken));
  EXPECT_EQ(countShown(), "1") << "the icon comes back with the count 1";
  ASSERT_TRUE(open(2, 6));
  lay(5);
  EXPECT_EQ(V::IconCount, 1) << "a socket that holds a token takes no other";
  ASSERT_TRUE(closeZoom(2));
  EXPECT_TRUE(find(spot(2, 6) + ".mm.hit5")->visible) << "the view shows the laid token";
  EXPECT_FALSE(find(spot(2, 6) + ".mm.hit6")->visible);
}

// The tokens are laid directly on the loop, so the winning layout is there from the start and only
// the cross swap's flag is lacking.
TEST_F(Level2TokenGrid, TheLoopWinsOnlyWithTheCrossSwapSolvedAndTheSwapsAreNotKept) {
  for (int k : kLoop) laid(k);
  V::rounds = 12;
  V::round_hit = true;
  toGrid();
  ASSERT_EQ(clip(grid())->currentFrame(), 2);
  EXPECT_FALSE(V::rounddone) << "the cross swap is not solved";
  // Moves a token off the loop, from 3 to the empty cell 1. If swaps were kept, the next visit
  // would show 1 in place of 3.
  swapCells(3, 1);
  ASSERT_TRUE(closeZoom(2));
  ASSERT_TRUE(open(2, 6));
  EXPECT_EQ(tokens(), std::set<int>(kLoop.begin(), kLoop.end())) << "back in the sockets where they were laid";
  ASSERT_TRUE(closeZoom(2));
  // Set while the close-up is shut; the win then comes from the test made as stage 2 appears, with
  // no swap at all.
  V::puzzle2 = true;
  ASSERT_TRUE(open(2, 6));
  EXPECT_TRUE(V::rounddone) << "won as soon as stage 2 shows";
  EXPECT_EQ(clip(grid())->currentFrame(), 3);
}

// Tapping the picked cell again drops the pick only 50 ms later. A swap begun within that time
// must run to its end, and the late drop must neither cancel it nor leave a pick behind.
TEST_F(Level2TokenGrid, ASecondTapOnThePickedCellTestsAndDropsItWithoutUndoingASwapBegunMeanwhile) {
  for (int k = 1; k <= 12; ++k) laid(k);
  V::rounds = 12;
  V::round_hit = true;
  toGrid();
  ASSERT_TRUE(click(part("m", 1)));
  ASSERT_TRUE(click(part("m", 1)));
  advanceMs(100);
  EXPECT_FALSE(find(part("m", 1))->glow.has_value()) << "the pick drops after 50 ms";
  swapCells(20, 25);  // two empty cells: the swap plays and changes nothing
  EXPECT_EQ(tokens().count(20), 0u);
  ASSERT_TRUE(click(part("m", 2)));
  ASSERT_TRUE(click(part("m", 2)));
  // Cell 2 holds a token and 14 is empty. As 2 still counts as picked, this tap swaps them, and
  // the pending drop falls due during the slide.
  ASSERT_TRUE(click(part("m", 14))) << "within the 50 ms the cell is still picked";
  advanceMs(150);
  EXPECT_EQ(tokens().count(14), 1u);
  EXPECT_EQ(tokens().count(2), 0u);
  EXPECT_FALSE(find(part("m", 2))->glow.has_value());
  EXPECT_FALSE(find(part("m", 14))->glow.has_value());
  EXPECT_TRUE(inputOn());
  // Works only if 14 is taken as a first pick. With an old pick left over, the tap on 14 would
  // start a swap with that cell and 13 would stay empty.
  swapCells(14, 13);
  EXPECT_EQ(tokens().count(13), 1u) << "no pick is left over from before";
}

// Tracing needs only the two flags, not tokens in the cells, so stage 3 is opened without laying
// any.
TEST_F(Level2TokenGrid, AWrongTraceTapKeepsTheSegmentsAndBlocksTheWinUntilShownAgain) {
  V::round_hit = V::rounddone = true;
  toGrid();
  ASSERT_EQ(clip(grid())->currentFrame(), 3);
  for (int k : {3, 7, 11}) ASSERT_TRUE(click(part("m", k)));
  ASSERT_TRUE(click(part("m", 1)));
  // Goes on from the fourth loop cell as if nothing had happened. The segments stay at two, from
  // the taps on 3, 7 and 11, and the closing tap on 3 wins nothing.
  for (std::size_t i = 3; i < kLoop.size(); ++i) ASSERT_TRUE(click(part("m", kLoop[i])));
  ASSERT_TRUE(click(part("m", 3)));
  EXPECT_TRUE(find(part("d", 2))->visible);
  EXPECT_FALSE(find(part("d", 3))->visible);
  EXPECT_FALSE(V::puzzle3);
  // Closing and opening the spot is what clears the spoiled trace; the same thirteen taps then
  // win.
  ASSERT_TRUE(closeZoom(2));
  ASSERT_TRUE(open(2, 6));
  EXPECT_FALSE(find(part("d", 1))->visible) << "the trace starts empty";
  for (int k : kLoop) ASSERT_TRUE(click(part("m", k)));
  ASSERT_TRUE(click(part("m", 3)));
  EXPECT_TRUE(V::puzzle3);
}

// Three games in turn on the same stores: the first lays one token, the second finds it and is
// marked as won, the third must open on the reward.
TEST_F(Level2TokenGrid, ASavedGameKeepsTheLaidTokensAndTheWinButNotTheSwaps) {
  MemoryStoreFactory stores;
  {
    Level2Driver game(&stores);
    game.play();
    V::IconCount = 1;
    game.give(kToken);
    game.toScene(2);
    ASSERT_TRUE(game.open(2, 6));
    ASSERT_TRUE(game.select(kToken));
    ASSERT_TRUE(game.click(part("hit", 8)));
    game.saveFromHome();
  }
  {
    Level2Driver game(&stores);
    game.resumeAfterRestart();
    ASSERT_EQ(V::TopCount, 6);
    // Socket frame 2 is a laid token, and the count in rounds has to come back with it, since
    // stage 2 depends on all twelve.
    EXPECT_EQ(game.clip(part("hit", 8))->currentFrame(), 2);
    EXPECT_EQ(V::rounds, 1);
    V::puzzle3 = true;
    game.saveFromHome();
  }
  Level2Driver game(&stores);
  game.resumeAfterRestart();
  EXPECT_EQ(game.clip(closeup())->currentLabel(), "a3");
  EXPECT_TRUE(game.reachable(closeup() + ".tool7"));
}

}  // namespace
}  // namespace vel::test
