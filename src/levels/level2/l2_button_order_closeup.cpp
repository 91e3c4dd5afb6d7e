#include "levels/level2/l2_button_order_closeup.h"

#include "engine/state/my_var2.h"
#include "props/buttons.h"

namespace vel {

L2ButtonOrderCloseup::L2ButtonOrderCloseup(std::shared_ptr<const Timeline> timeline)
    : Clip(std::move(timeline)), order_({1, 2, 3, 4, 5, 6}) {
  addFrameScript(kButtonsFrame, [this] {
    stop();
    order_.clear();
    for (int k = 1; k <= order_.buttons(); ++k) {
      if (Clip* b = child<Clip>("d" + std::to_string(k))) {
        // A button has no script of its own: it rests on its frame until pressed.
        b->stop();
        wireButton(b, this, &L2ButtonOrderCloseup::buttonPressed);
      }
    }
  });
  addFrameScript(kSolvedFrame, [this] { stop(); });
}

void L2ButtonOrderCloseup::buttonPressed(Event& e) {
  Clip* b = e.currentTarget ? e.currentTarget->asClip() : nullptr;
  if (!b || !order_.press(*b) || !MyVar2::uli_hit) return;
  MyVar2::countclick = true;
  gotoAndStop(kSolvedFrame);
}

}  // namespace vel
