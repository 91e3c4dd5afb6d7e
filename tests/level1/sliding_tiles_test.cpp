// Hub 3's tile board, played: the cover, the slides, the column that opens the
// drawer once the heart lock is open, the prize, revisits and the small picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <set>
#include <vector>

#include "hub3_driver.h"
#include "tile_solver.h"
#include "props/frame_refs.h"
#include "levels/level1/l1_sliding_tile_puzzle.h"

namespace vel::test {
namespace {

using V = MyVar1;
using Puzzle = L1SlidingTilePuzzle;

constexpr Clock::Ms kSlideMs = 450;    // a little more than a slide
constexpr Clock::Ms kOpeningMs = 500;  // the drawer's opening, played
constexpr Board kStart = Puzzle::kStartFrames;
// One slide (m15 to the right) from the solved column; m16 is the gap.
constexpr Board kOneShort{2, 2, 2, 6, 2, 2, 2, 3, 2, 2, 2, 4, 2, 2, 5, 1};
// The column solved, the gap and the plain tiles elsewhere.
constexpr Board kColumnStanding{1, 2, 2, 6, 2, 2, 2, 3, 2, 2, 2, 4, 2, 2, 2, 5};
// The column's pictures in another order.
constexpr Board kColumnWrong{2, 2, 2, 3, 2, 2, 2, 6, 2, 2, 2, 4, 2, 2, 5, 1};

// Level 1 on hub 3's scene, with spot m1 (the tile board) opened and closed
// as a player does.
class TileBoard : public Hub3Driver {
 public:
  static constexpr int kSpot = 1;
  static constexpr const char* kBoard = "red.level.dor3.dor.m1.zoom";
  static constexpr const char* kView = "red.level.dor3.dor.m1.view";

  TileBoard() { play(); }
  void openBoard() { ASSERT_TRUE(open(kSpot)); }
  void closeBoard() { ASSERT_TRUE(closeZoom()); }
  void openFace() {
    openBoard();
    ASSERT_TRUE(click(part("cc")));
    ASSERT_EQ(frame(), boardFrame(Puzzle::kBoardLabel));
  }
  static std::string part(const std::string& name) { return std::string(kBoard) + "." + name; }
  static std::string cellPath(int k) { return part("m" + std::to_string(k)); }
  Clip* cell(int k) const { return clip(cellPath(k)); }
  int frame() const { return clip(kBoard)->currentFrame(); }
  // The board's frame that its art gives this label.
  int boardFrame(const char* label) const { return frameNumber(*clip(kBoard), label); }
  Board board() const {
    Board b{};
    for (int k = 1; k <= 16; ++k) b[k - 1] = cell(k) ? cell(k)->currentFrame() : 0;
    return b;
  }
  // A test setting: the board as if slid into this layout.
  void lay(const Board& b) {
    for (int k = 1; k <= 16; ++k) cell(k)->gotoAndStop(b[k - 1]);
  }
  bool slide(int k) {
    if (!click(cellPath(k))) return false;
    advanceMs(kSlideMs);
    return true;
  }
};

Point placeOf(const DisplayObject* o) { return {o->x, o->y}; }

Board swapped(Board b, int k, int n) {
  std::swap(b[k - 1], b[n - 1]);
  return b;
}

TEST(SlidingTiles, TheCoverOpensOntoTheStartLayout) {
  TileBoard game;
  game.openBoard();
  EXPECT_EQ(game.frame(), game.boardFrame(Puzzle::kCoverLabel));
  EXPECT_FALSE(game.exists(TileBoard::cellPath(1)));
  ASSERT_TRUE(game.click(TileBoard::part("cc")));
  EXPECT_EQ(game.frame(), game.boardFrame(Puzzle::kBoardLabel));
  EXPECT_EQ(game.board(), kStart);
  EXPECT_FALSE(V::puzzle);
}

// From the start layout only m9 (above the gap m13) and m14 (right of it) slide.
TEST(SlidingTiles, OnlyATileBesideTheGapSlidesIntoIt) {
  TileBoard game;
  const std::set<int> movable{9, 14};
  for (int k = 1; k <= 16; ++k) {
    SCOPED_TRACE("tapped m" + std::to_string(k));
    game.openFace();
    Clip* tile = game.cell(k);
    Clip* gap = game.cell(13);
    const Point tileHome = placeOf(tile), gapHome = placeOf(gap);
    ASSERT_TRUE(game.click(TileBoard::cellPath(k)));
    if (!movable.count(k)) {
      EXPECT_FALSE(tile->glow.has_value());
      EXPECT_TRUE(game.inputOn());
      EXPECT_EQ(game.board(), kStart);
      game.closeBoard();
      continue;
    }
    EXPECT_EQ(tile->glow, Puzzle::slideGlow());
    EXPECT_FALSE(game.inputOn()) << "one move at a time";
    EXPECT_EQ(gap->x, tileHome.x) << "the gap jumps to the tile's place at once";
    EXPECT_EQ(gap->y, tileHome.y);
    game.advanceMs(200);
    EXPECT_NE(placeOf(tile), tileHome) << "the tile is on its way";
    EXPECT_NE(placeOf(tile), gapHome);
    EXPECT_EQ(game.board(), kStart) << "the frames change when the slide ends";
    game.advanceMs(kSlideMs - 200);
    EXPECT_TRUE(game.inputOn());
    EXPECT_FALSE(tile->glow.has_value());
    EXPECT_EQ(placeOf(tile), tileHome) << "cells never change places";
    EXPECT_EQ(placeOf(gap), gapHome);
    EXPECT_EQ(game.board(), swapped(kStart, k, 13));
    game.closeBoard();
  }
}

TEST(SlidingTiles, TheColumnOpensTheDrawerOnlyAfterAMoveWithTheHeartLockOpen) {
  struct Case {
    const char* what;
    Board layout;
    int tap;
    bool heart;
    bool opens;
  };
  const Case cases[] = {
      {"the last picture slides in", kOneShort, 15, true, true},
      {"the last picture slides in, the heart lock shut", kOneShort, 15, false, false},
      {"a plain tile moves with the column standing", kColumnStanding, 2, true, true},
      {"the pictures in another order", kColumnWrong, 15, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TileBoard game;
    V::heart = c.heart;
    game.openFace();
    game.lay(c.layout);
    game.advanceMs(kSlideMs);
    EXPECT_EQ(game.frame(), game.boardFrame(Puzzle::kBoardLabel)) << "a column standing is not noticed before a move";
    ASSERT_TRUE(game.click(TileBoard::cellPath(c.tap)));
    game.advanceMs(kSlideMs);
    EXPECT_EQ(V::puzzle, c.opens);
    if (!c.opens) {
      game.advanceMs(kOpeningMs);
      EXPECT_EQ(game.frame(), game.boardFrame(Puzzle::kBoardLabel));
      EXPECT_TRUE(game.inputOn());
      EXPECT_TRUE(game.reachable(TileBoard::cellPath(c.tap))) << "still playable";
      continue;
    }
    EXPECT_GE(game.frame(), game.boardFrame(Puzzle::kOpeningLabel));
    EXPECT_LE(game.frame(), game.boardFrame(Puzzle::kSwungLabel));
    EXPECT_FALSE(game.inputOn()) << "input off while the drawer opens";
    for (int k = 1; k <= 16; ++k) {
      ASSERT_NE(game.cell(k), nullptr) << "the board stays while the drawer opens";
      EXPECT_FALSE(game.cell(k)->hasEventListener(EventType::Click)) << k;
    }
    game.advanceMs(kOpeningMs);
    EXPECT_EQ(game.clip(TileBoard::kBoard)->currentFrameLabel(), "a3");
    EXPECT_TRUE(game.inputOn());
    ASSERT_TRUE(game.press(TileBoard::part("piece2")));
    EXPECT_TRUE(V::piece2_taken);
    EXPECT_FALSE(game.find(TileBoard::part("piece2"))->visible);
    game.advanceMs(Hub3Driver::kTakeMs);
    EXPECT_EQ(game.level()->array, std::vector<int>{Puzzle::kPrizeItem});
    game.closeBoard();
    EXPECT_FALSE(game.clip(Hub3Driver::spot(TileBoard::kSpot))->buttonMode) << "the spot is finished";
    EXPECT_EQ(game.frameOf(TileBoard::kView), 3);
    EXPECT_FALSE(game.find(std::string(TileBoard::kView) + ".piece2")->visible);
  }
}

// The heart lock is won elsewhere; until then every move tests the column again.
TEST(SlidingTiles, WithoutTheHeartLockEveryMoveTestsAgain) {
  TileBoard game;
  game.openFace();
  game.lay(kOneShort);
  ASSERT_TRUE(game.slide(15));
  ASSERT_TRUE(game.slide(16));
  EXPECT_EQ(game.board(), kOneShort);
  V::heart = true;
  ASSERT_TRUE(game.slide(15));
  EXPECT_TRUE(V::puzzle);
}

// The board shows whether the heart lock still holds its drawer, so that a
// right column that opens nothing does not look like a wrong one.
TEST(SlidingTiles, TheDrawerLooksHeldUntilTheHeartLockIsOpen) {
  for (bool heart : {false, true}) {
    SCOPED_TRACE(heart ? "heart lock open" : "heart lock shut");
    TileBoard game;
    V::heart = heart;
    ASSERT_NO_FATAL_FAILURE(game.openFace());
    EXPECT_EQ(game.find(TileBoard::part("held"))->visible, !heart);
    EXPECT_EQ(game.find(TileBoard::part("free"))->visible, heart);
  }
}

TEST(SlidingTiles, TheStartLayoutIsSolvedByTapsAlone) {
  TileBoard game;
  V::heart = true;
  game.openFace();
  const std::vector<int> taps = solveTiles(kStart);
  ASSERT_FALSE(taps.empty());
  for (int k : taps) {
    ASSERT_FALSE(V::puzzle);
    ASSERT_TRUE(game.slide(k)) << "m" << k;
  }
  EXPECT_TRUE(V::puzzle);
  game.advanceMs(kOpeningMs);
  EXPECT_TRUE(game.reachable(TileBoard::part("piece2")));
}

TEST(SlidingTiles, EveryVisitStartsOnTheCoverWithTheBoardReset) {
  TileBoard game;
  game.openFace();
  ASSERT_TRUE(game.slide(9));
  ASSERT_TRUE(game.slide(5));
  game.closeBoard();
  game.openFace();
  EXPECT_EQ(game.board(), kStart);
}

// Once solved the spot opens on the drawer; after the piece is taken only a
// resume that finds the spot open still shows it, with the piece gone.
TEST(SlidingTiles, AVisitAfterTheSolutionShowsTheDrawerAtOnce) {
  struct Case {
    bool taken;
    bool piece2;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.taken ? "piece taken, spot open on resume" : "piece lying");
    TileBoard game;
    V::puzzle = true;
    V::piece2_taken = c.taken;
    if (c.taken) {
      V::TopCount = TileBoard::kSpot;
      game.leaveAndComeBackWithSpotOpen();
    } else {
      game.openBoard();
    }
    EXPECT_EQ(game.clip(TileBoard::kBoard)->currentFrameLabel(), "a3");
    EXPECT_TRUE(game.inputOn()) << "no opening played";
    EXPECT_EQ(game.reachable(TileBoard::part("piece2")), c.piece2);
  }
}

// A slide cut short by the close-up going away (the scene left by the level's
// own move) must not leave the level without input; back on the scene the
// spot opens again on its cover, with the board reset.
TEST(SlidingTiles, ABoardDiscardedMidSlideGivesInputBack) {
  TileBoard game;
  game.openFace();
  ASSERT_TRUE(game.click(TileBoard::cellPath(14)));
  ASSERT_FALSE(game.inputOn());
  game.leaveAndComeBackWithSpotOpen();
  EXPECT_TRUE(game.inputOn());
  game.advanceMs(kSlideMs);
  EXPECT_EQ(game.frame(), game.boardFrame(Puzzle::kCoverLabel));
  ASSERT_TRUE(game.click(TileBoard::part("cc")));
  EXPECT_EQ(game.board(), kStart);
}

// What spot m1 shows in the scene: the board, then the open board with the
// piece until it is taken.
TEST(SlidingTilesView, FollowsTheFlagsOnEveryShowing) {
  struct Case {
    bool puzzle, taken;
    int frame;
    bool piece;
  };
  const Case cases[] = {{false, false, 1, false}, {true, false, 3, true}, {true, true, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.puzzle ? "solved" : "unsolved") + (c.taken ? ", taken" : ""));
    TileBoard game;
    V::puzzle = c.puzzle;
    V::piece2_taken = c.taken;
    game.leaveAndComeBack();
    EXPECT_EQ(game.frameOf(TileBoard::kView), c.frame);
    DisplayObject* piece = game.find(std::string(TileBoard::kView) + ".piece2");
    EXPECT_EQ(piece && piece->visible, c.piece);
  }
}

// Every control that shows can be tapped, clear of the back button and of the
// shared buttons along the bottom.
TEST(SlidingTilesArt, EveryControlCanBeTapped) {
  const Rect back = Rect::of(610, 356, 100, 50);
  auto expectTappable = [&](TileBoard& game, const std::string& path) {
    EXPECT_TRUE(tappable(game, path));
    const Rect box = game.find(path)->getBounds(nullptr);
    EXPECT_TRUE(box.right() <= back.x || box.bottom() <= back.y) << path << " lies under the back button";
    EXPECT_LE(box.bottom(), 428) << path;
  };
  TileBoard game;
  expectTappable(game, Hub3Driver::spot(TileBoard::kSpot));
  game.openBoard();
  expectTappable(game, TileBoard::part("cc"));
  ASSERT_TRUE(game.click(TileBoard::part("cc")));
  for (int k = 1; k <= 16; ++k) expectTappable(game, TileBoard::cellPath(k));
  game.closeBoard();
  V::puzzle = true;
  game.openBoard();
  expectTappable(game, TileBoard::part("piece2"));
}

}  // namespace
}  // namespace vel::test
