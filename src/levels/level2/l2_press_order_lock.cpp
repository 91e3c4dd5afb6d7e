#include "levels/level2/l2_press_order_lock.h"

#include "runtime/scheduler.h"
#include "runtime/services.h"

namespace vel {

namespace {
constexpr Glow kPressGlow{.colour = 0xFFFF00, .strength = 3, .blur = 4};
}

L2PressOrderLock::L2PressOrderLock(std::shared_ptr<const Timeline> timeline, int buttons, std::string answer,
                                   std::vector<bool*> prerequisites)
    : Clip(std::move(timeline)), buttons_(buttons), answer_(std::move(answer)),
      prerequisites_(std::move(prerequisites)) {}

void L2PressOrderLock::wireButtons() {
  record_.clear();
  for (int k = 1; k <= buttons_; ++k) {
    if (Clip* b = button(k)) {
      // A button has no script of its own: it rests on its frame until pressed.
      b->stop();
      b->buttonMode = true;
      b->tabEnabled = false;
      b->addEventListener(EventType::Click, this, &L2PressOrderLock::buttonPressed);
    }
  }
}

void L2PressOrderLock::buttonPressed(Event& e) {
  Clip* b = e.currentTarget ? e.currentTarget->asClip() : nullptr;
  if (!b) return;
  record_ += b->name;
  b->glow = kPressGlow;
  // Lives with the button, which leaves with its frame when the lock opens.
  services().scheduler.setTimeout(kGlowMs, Owner(b), [b] { b->glow.reset(); });
  b->nextFrame();
  if (record_ != answer_) return;
  for (const bool* flag : prerequisites_) {
    if (!*flag) return;
  }
  solved();
}

}  // namespace vel
