#pragma once

#include <array>
#include <memory>
#include <string>

#include "display/clip.h"
#include "props/tile_swap.h"
#include "runtime/scheduler.h"

namespace vel {

// Hub 2's token grid, 5 by 5, in three stages ("lay", "swap", "trace"; then
// "end"): the twelve round tokens laid one at a time into the sockets hit1..hit25;
// the cells m1..m25 swapped two at a time until the tokens lie on a closed loop
// of twelve cells, which wins only once the cross swap is solved; the loop
// traced by tapping its cells in order, back to the first. The laid sockets
// are kept; the swaps and the trace are not.
class L2TokenGridPuzzle : public Clip {
 public:
  static constexpr int kCells = 25;
  static constexpr int kTokens = 12;
  static constexpr int kToken = 5;  // the item
  static constexpr int kSlots = 22;  // the bar's slot clips nn0..nn21
  static constexpr double kSwapSeconds = 0.1;
  static constexpr int kReleaseMs = 50;
  static constexpr std::array<int, 12> kLoop{3, 7, 11, 12, 17, 22, 23, 24, 19, 14, 15, 9};
  // A socket's and a cell's looks.
  static constexpr const char* kEmptyLabel = "empty";
  static constexpr const char* kTokenLabel = "token";

  explicit L2TokenGridPuzzle(std::shared_ptr<const Timeline> timeline);

  Clip* cell(const char* stem, int k) const;
  static bool& socketFlag(int k);
  static std::string answer();
  const std::string& trace() const { return trace_; }

  void socketClick(Event& e);
  void cellClick(Event& e);
  void traceClick(Event& e);

 private:
  void layStage();
  void swapStage();
  void traceStage();
  void release();
  void checkWin();
  void wireAll(const char* stem, void (L2TokenGridPuzzle::*tap)(Event&), bool on);

  int first_ = 0;
  int second_ = 0;
  TimerId release_{};
  std::string trace_;
  TileSwap swap_;
};

}  // namespace vel
