#pragma once

#include "runtime/device.h"

namespace vel {

// The desktop as a device: lifecycle changes are passed on once per change
// (a minimise can arrive as both hidden and minimised), keys as the shell's
// keys, and quit ends the main loop.
class SdlDevice : public Device {
 public:
  void quit() override { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  void setActive(bool active);
  bool active() const { return active_; }
  // Back with its default action left alone quits, as it does on a phone.
  void keyDown(DeviceKey key, int code);

 private:
  bool active_ = true;
  bool quitRequested_ = false;
};

}  // namespace vel
