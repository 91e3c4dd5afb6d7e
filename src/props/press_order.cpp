#include "props/press_order.h"

#include <algorithm>

#include "display/clip.h"
#include "props/picked_glow.h"
#include "runtime/scheduler.h"
#include "runtime/services.h"

namespace vel {

PressOrder::PressOrder(const std::vector<int>& order) {
  for (int k : order) answer_ += "d" + std::to_string(k);
  if (!order.empty()) buttons_ = *std::ranges::max_element(order);
}

bool PressOrder::press(Clip& button) {
  record_ += button.name;
  button.glow = kPickedGlow;
  // Lives with the button, which leaves with its frame when the lock opens.
  Clip* b = &button;
  services().scheduler.setTimeout(kGlowMs, Owner(b), [b] { b->glow.reset(); });
  button.nextFrame();
  return matched();
}

}  // namespace vel
