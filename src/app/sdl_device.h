#pragma once

#include "runtime/device.h"

namespace vel {

// The desktop as a device: the app is active while its window is shown and
// has the focus, as an app in front on a phone; another program taking over
// (the browser a link opened, Alt-Tab) deactivates it. Lifecycle changes are
// passed on once per change (a minimise can arrive as both hidden and
// minimised), keys as the shell's keys, and quit ends the main loop.
class SdlDevice : public Device {
 public:
  void quit() override { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  void setShown(bool shown);
  void setFocused(bool focused);
  // Shown or hidden as the system's background and foreground say.
  void setActive(bool active) { setShown(active); }
  bool active() const { return shown_ && focused_; }
  // The window can be seen (drawing is worth it), focused or not.
  bool shown() const { return shown_; }
  // Back with its default action left alone quits, as it does on a phone.
  void keyDown(DeviceKey key, int code);

 private:
  void update(bool wasActive);

  bool shown_ = true;
  bool focused_ = true;
  bool quitRequested_ = false;
};

}  // namespace vel
