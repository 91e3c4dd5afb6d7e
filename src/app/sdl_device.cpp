#include "app/sdl_device.h"

namespace vel {

void SdlDevice::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  deliver(active ? Lifecycle::Activated : Lifecycle::Deactivated);
}

void SdlDevice::keyDown(DeviceKey key, int code) {
  KeyPress press{key, code};
  bool prevented = deliver(press);
  if (key == DeviceKey::Back && !prevented) quit();
}

}  // namespace vel
