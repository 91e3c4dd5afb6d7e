#pragma once

#include <memory>

#include "display/clip.h"
#include "props/input_block.h"

namespace vel {

// Hub 4's gear mechanism: opened by a tap, it takes both pieces of the counted
// item 20 on `mc1` (one selected each time), then the gear (item 43) on `mc2`;
// a last tap on `mc3` sets it going and retires its spot. It gives no item.
class L3GearMechanismCloseup : public Clip {
 public:
  static constexpr int kSpot = 2;
  static constexpr int kPieceItem = 20;
  static constexpr int kGearItem = 43;
  static constexpr int kPiecesFrame = 2;
  static constexpr int kInputOnFrame = 6;  // the last stretch runs with input off from "aa" to here

  explicit L3GearMechanismCloseup(std::shared_ptr<const Timeline> timeline);

  void mc_fun(Event& e);
  void mc1_fun(Event& e);
  void mc2_fun(Event& e);
  void mc3_fun(Event& e);

 private:
  void enterClosed();
  void enterPieces();
  void enterGear();
  void enterLastTap();
  void fitPiece(bool& fitted, const char* place);

  InputBlock block_;
};

}  // namespace vel
