#pragma once

#include <memory>

#include "display/clip.h"
#include "props/press_order.h"

namespace vel {

// Hub 1's six-button panel: d1 to d6 in order, once the radio has been used,
// opens the passage beside it. Frame 1 the buttons, 2 the solved look. Frame 1
// never skips ahead: once solved the hub stops opening the spot, and a resumed
// game that reopens it may press the order again to no further effect.
class L2ButtonOrderCloseup : public Clip {
 public:
  static constexpr int kButtonsFrame = 1;
  static constexpr int kSolvedFrame = 2;

  explicit L2ButtonOrderCloseup(std::shared_ptr<const Timeline> timeline);
  void buttonPressed(Event& e);

 private:
  PressOrder order_;
};

}  // namespace vel
