#pragma once

#include <memory>

#include "display/clip.h"

namespace vel {

// A spot's zoom clip that is itself a clue: frame 1 the small view, frame 2
// the clue, which records each time it shows that the player has seen it.
class L3ClueSpot : public Clip {
 public:
  static constexpr int kClueFrame = 2;
  L3ClueSpot(std::shared_ptr<const Timeline> timeline, bool* seen);
};

}  // namespace vel
