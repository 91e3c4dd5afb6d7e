#pragma once

#include <memory>

#include "display/clip.h"
#include "props/input_block.h"

namespace vel {

// Where the ladder goes in hub 2: the ladder used on `mc` is set up (played,
// input off) and opens the hub's spot 1, which it reaches.
class L3LadderSpot : public Clip {
 public:
  static constexpr int kLadder = 42;
  static constexpr int kReachedSpot = 1;
  explicit L3LadderSpot(std::shared_ptr<const Timeline> timeline);
  void mc_fun(Event& e);

 private:
  InputBlock block_;
};

}  // namespace vel
