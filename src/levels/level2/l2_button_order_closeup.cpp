#include "levels/level2/l2_button_order_closeup.h"

#include "engine/state/my_var2.h"

namespace vel {

L2ButtonOrderCloseup::L2ButtonOrderCloseup(std::shared_ptr<const Timeline> timeline)
    : L2PressOrderLock(std::move(timeline), kButtons, "d1d2d3d4d5d6", {&MyVar2::uli_hit}) {
  addFrameScript(kButtonsFrame, [this] {
    stop();
    wireButtons();
  });
  addFrameScript(kSolvedFrame, [this] { stop(); });
}

void L2ButtonOrderCloseup::solved() {
  MyVar2::countclick = true;
  gotoAndStop(kSolvedFrame);
}

}  // namespace vel
