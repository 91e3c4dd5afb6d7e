#pragma once

#include <array>
#include <functional>
#include <memory>

#include "props/input_block.h"

namespace vel {

class Clip;

// Two tiles of a board trading places: each slides to the other's place in
// its own time (0 jumps at once) with the level's input off. Once both have
// arrived they go back to their own places showing each other's frame,
// without their glow; input comes back on and `done` runs. The slides are
// bound to the board and dropped with it.
class TileSwap {
 public:
  void start(Clip& board, Clip& a, Clip& b, std::array<double, 2> seconds, std::function<void()> done);

 private:
  struct Home {
    std::weak_ptr<Clip> tile;
    double x = 0, y = 0;
    int frame = 0;
  };
  void arrived();

  std::array<Home, 2> homes_{};
  int arrived_ = 0;
  std::function<void()> done_;
  InputBlock block_;
};

}  // namespace vel
