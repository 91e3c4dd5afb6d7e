#pragma once

#include <array>
#include <memory>
#include <vector>

#include "props/input_block.h"
#include "props/spot_closeup.h"
#include "props/tile_swap.h"

namespace vel {

// Hub 5's cross swap, the close-up of spot m1: a cover that the lighters burn
// away for good, then 33 tiles m1..m33 in a cross (rows of 3, 3, 7, 7, 7, 3, 3
// from the top), twelve of them "marked" (the others "plain"). Two taps on
// neighbouring tiles swap their marks; the marks along the whole middle row
// and down the middle column to the sixth row win, once the swap clue was
// seen, and play from "win" to "won" onto the solved look.
class L2CrossSwapPuzzle : public SpotCloseup {
 public:
  static constexpr int kTiles = 33;
  static constexpr const char* kMarkedLabel = "marked";
  static constexpr const char* kPlainLabel = "plain";
  static constexpr const char* kCoveredLabel = "covered";
  static constexpr const char* kBoardLabel = "board";
  static constexpr const char* kWinLabel = "win";  // the win, with the level's input off
  static constexpr const char* kWonLabel = "won";
  static constexpr const char* kSolvedLabel = "a3";
  static constexpr int kLighters = 31;
  static constexpr double kSwapSeconds = 0.4;
  static constexpr int kReleaseMs = 50;
  static constexpr std::array<int, 12> kStartMarks{3, 6, 8, 10, 11, 14, 17, 20, 22, 25, 28, 33};
  static constexpr std::array<int, 12> kGoal{2, 5, 10, 14, 15, 16, 17, 18, 19, 20, 24, 29};

  explicit L2CrossSwapPuzzle(std::shared_ptr<const Timeline> timeline);

  Clip* tile(int k) const;
  // The tiles straight above, below, left and right of tile k on the board.
  static std::vector<int> neighbours(int k);
  int GlowCount() const { return glowCount_; }

  void MoveFun1();
  void fun1(Event& e);

 private:
  void swapped();
  void release();
  void checkWin();
  void unwireTiles();

  int temp_ = 0;          // the first tile chosen; 0 between swaps
  int secondclip_ = 0;    // the second
  bool releasing_ = false;  // a refused tap's 50 ms, during which taps are ignored
  int glowCount_ = 0;
  TileSwap swap_;
  InputBlock block_;
};

}  // namespace vel
