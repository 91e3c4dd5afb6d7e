#pragma once

#include <memory>
#include <string>

#include "display/clip.h"
#include "props/input_block.h"
#include "props/pickups.h"
#include "props/spot_closeup.h"

namespace vel {

// Box N (1 to 4) is item 9 + N.
constexpr int kL2Boxes = 4;
constexpr int l2BoxItem(int box) { return 9 + box; }

// The locked cabinet: the key's use fades its open look in, then the four
// boxes are taken, and once the last one is gone the tool lies in it.
class L2BoxCabinetCloseup : public SpotCloseup {
 public:
  static constexpr const char* kLockedLabel = "locked";
  static constexpr const char* kBoxesLabel = "boxes";
  static constexpr const char* kToolLabel = "tool";
  explicit L2BoxCabinetCloseup(std::shared_ptr<const Timeline> timeline);
  // The all-taken test, after each box press.
  void checkfun();
};

// The box slot: it holds one box at a time, box N on "boxN"; "empty" without.
class L2BoxSlotCloseup : public Clip {
 public:
  static constexpr const char* kEmptyLabel = "empty";
  static std::string boxLabel(int box);

  explicit L2BoxSlotCloseup(std::shared_ptr<const Timeline> timeline);
  void w1_fun11(Event& e);
};

// Box N lying in the slot: placed once with its animation, then shown placed
// on every later opening until it is taken back into the bar.
class L2BoxPlacement : public Clip {
 public:
  static constexpr const char* kWaitingLabel = "waiting";  // not placed yet
  static constexpr const char* kSlidingLabel = "sliding";  // input off while the box slides in
  static constexpr const char* kSlidLabel = "slid";        // and on again here
  static constexpr const char* kPlacedLabel = "a3";
  L2BoxPlacement(std::shared_ptr<const Timeline> timeline, int box);

 private:
  int box_;
  Pickups takenBack_;
  InputBlock block_;
};

}  // namespace vel
