/*
 * Derives one active state from two window flags and reports only its changes.
 */
#include "app/sdl_device.h"

namespace vel {

void SdlDevice::setShown(bool shown) {
  // Read before the flag changes, so update() can compare old with new.
  const bool was = active();
  shown_ = shown;
  update(was);
}

void SdlDevice::setFocused(bool focused) {
  const bool was = active();
  focused_ = focused;
  update(was);
}

void SdlDevice::update(bool wasActive) {
  if (active() != wasActive) deliver(active() ? Lifecycle::Activated : Lifecycle::Deactivated);
}

void SdlDevice::keyDown(DeviceKey key, int code) {
  KeyPress press{key, code};
  bool prevented = deliver(press);
  if (key == DeviceKey::Back && !prevented) quit();
}

}  // namespace vel
