#include "props/press_order.h"

#include <algorithm>

#include "display/clip.h"
#include "runtime/scheduler.h"
#include "runtime/services.h"

namespace vel {

namespace {
constexpr Glow kPressGlow{.colour = 0xFFFF00, .strength = 3, .blur = 4};
}

PressOrder::PressOrder(const std::vector<int>& order) {
  for (int k : order) answer_ += "d" + std::to_string(k);
  if (!order.empty()) buttons_ = *std::ranges::max_element(order);
}

bool PressOrder::press(Clip& button) {
  record_ += button.name;
  button.glow = kPressGlow;
  // Lives with the button, which leaves with its frame when the lock opens.
  Clip* b = &button;
  services().scheduler.setTimeout(kGlowMs, Owner(b), [b] { b->glow.reset(); });
  button.nextFrame();
  return matched();
}

}  // namespace vel
