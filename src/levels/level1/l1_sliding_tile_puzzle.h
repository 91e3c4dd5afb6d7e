#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "display/clip.h"
#include "props/input_block.h"
#include "props/pickups.h"

namespace vel {

// Hub 3's tile board: behind the cover `cc`, sixteen cells m1..m16 (row by
// row from the top left) whose frames say what they show: 1 the gap, 2 a plain
// tile, 3..6 the four picture tiles. A tapped tile next to the gap slides into
// it; a move only swaps the two cells' frames, the cells never change places.
// With the heart lock opened, the four pictures standing down the right-hand
// column in their order open a drawer that holds the key's second piece.
class L1SlidingTilePuzzle : public Clip {
 public:
  static constexpr int kSide = 4;
  static constexpr int kCells = kSide * kSide;
  static constexpr int kGap = 1;  // a cell's frame
  static constexpr const char* kCoverLabel = "cover";
  static constexpr const char* kBoardLabel = "board";
  static constexpr const char* kOpeningLabel = "opening";  // input off while it plays
  static constexpr const char* kSwungLabel = "swung";      // its last frame: the board swung aside
  static constexpr const char* kPrizeLabel = "a3";
  static constexpr double kSlideSeconds = 0.4;
  static constexpr int kPrizeItem = 20;
  // Each visit starts the board on this layout, by cell from m1.
  static constexpr std::array<int, kCells> kStartFrames{3, 2, 2, 2, 2, 4, 2, 2, 5, 2, 2, 2, 1, 6, 2, 2};
  // The solved right-hand column, top to bottom: (cell, frame).
  static constexpr std::array<std::pair<int, int>, kSide> kSolution{{{4, 6}, {8, 3}, {12, 4}, {16, 5}}};

  explicit L1SlidingTilePuzzle(std::shared_ptr<const Timeline> timeline);

  Clip* cell(int k) const;
  // The cells beside cell k, up, left, right, down: ascending, never diagonal.
  static std::vector<int> neighbours(int k);
  static Glow slideGlow() { return Glow{.colour = 0xFFFFFF, .strength = 1, .blur = 7}; }

  void mcs(Event& e);
  void MoveFun1();
  void fun1(Event& e);
  void endFun();
  void checkFun();

 private:
  // What the puzzle keeps on each cell.
  struct CellMarks {
    double dx = 0, dy = 0;  // home position
    int fm = 0;             // the frame shown when the move began
  };

  void unwireCells();
  void showLatch();

  std::array<CellMarks, kCells + 1> marks_{};  // by cell number from 1
  int clip_ = 0;                               // the moving tile's cell
  int temp_ = 0;                               // the gap it moves into; 0 between moves
  int correctCount_ = 0;                       // the move's tweens done
  Pickups prize_;
  InputBlock block_;
};

}  // namespace vel
