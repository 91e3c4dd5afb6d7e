#pragma once

#include <memory>

#include "levels/level2/l2_press_order_lock.h"
#include "props/input_block.h"
#include "props/pickups.h"

namespace vel {

// Hub 3's three-button lock: a cover, then d1 d3 d2 d1 d2 d3 with the tape used
// and the reach won, and its overlay fades to show tool2. The buttons' frame
// has a back button of its own that stands in for the wrapper's.
class L2SequenceLockCloseup : public L2PressOrderLock {
 public:
  static constexpr int kCoverFrame = 1;
  static constexpr int kButtonsFrame = 2;
  static constexpr int kOpeningFrame = 3;
  static constexpr int kFadeFrame = 4;
  static constexpr const char* kOpenLabel = "a3";
  static constexpr int kButtons = 3;
  static constexpr double kFadeSeconds = 0.3;

  explicit L2SequenceLockCloseup(std::shared_ptr<const Timeline> timeline);

  void coverClicked(Event& e);
  void backClicked(Event& e);

 protected:
  void solved() override;

 private:
  Pickups prize_;
  InputBlock block_;
};

}  // namespace vel
