#pragma once

#include <memory>

#include "display/clip.h"
#include "props/input_block.h"

namespace vel {

// Hub 1's screw box: opened by a tap, it takes both pieces of the counted
// item 21 on `mc1`, then the driver (item 26) on `mc2`, turns it, and a last
// tap on `mc3` finishes it and retires its spot.
class L3ScrewBoxCloseup : public Clip {
 public:
  static constexpr int kSpot = 3;
  static constexpr int kPieceItem = 21;
  static constexpr int kDriverItem = 26;

  explicit L3ScrewBoxCloseup(std::shared_ptr<const Timeline> timeline);

  void mc_fun(Event& e);
  void mc1_fun(Event& e);
  void mc2_fun(Event& e);
  void mc3_fun(Event& e);

 private:
  void enterClosed();
  void enterPieces();
  void enterDriver();
  void enterLastTap();
  void placePiece(bool& placed, const char* place);

  InputBlock block_;
};

}  // namespace vel
