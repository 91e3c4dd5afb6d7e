#pragma once

#include <functional>

namespace vel {

enum class Lifecycle { Activated, Deactivated };

// The keys the shell cares about; every other key arrives as Other with its code.
enum class DeviceKey { Back, Menu, Search, Other };

struct KeyPress {
  DeviceKey key = DeviceKey::Other;
  int code = 0;  // the front end's own key code
  // Set by a handler to keep the platform's default action (e.g. back closing the app).
  bool defaultPrevented = false;
  void preventDefault() { defaultPrevented = true; }
};

// The app's life as the operating system reports it, its keys, and the way out.
class Device {
 public:
  using LifecycleListener = std::function<void(Lifecycle)>;
  using KeyListener = std::function<void(KeyPress&)>;

  virtual ~Device() = default;

  // Asks the app to end after the current event; the front end decides when.
  virtual void quit() = 0;

  void setLifecycleListener(LifecycleListener listener) { lifecycle_ = std::move(listener); }
  void setKeyListener(KeyListener listener) { key_ = std::move(listener); }

 protected:
  void deliver(Lifecycle event) {
    if (lifecycle_) lifecycle_(event);
  }
  // Returns whether a handler prevented the default action.
  bool deliver(KeyPress& press) {
    if (key_) key_(press);
    return press.defaultPrevented;
  }

 private:
  LifecycleListener lifecycle_;
  KeyListener key_;
};

// A device that tests drive: they send lifecycle events and keys, and read
// whether quit was asked for.
class HeadlessDevice : public Device {
 public:
  void activate() { deliver(Lifecycle::Activated); }
  void deactivate() { deliver(Lifecycle::Deactivated); }
  // Returns whether the default action was prevented.
  bool pressKey(DeviceKey key, int code = 0) {
    KeyPress press{key, code};
    return deliver(press);
  }

  void quit() override { ++quitRequests_; }
  bool quitRequested() const { return quitRequests_ > 0; }
  int quitRequests() const { return quitRequests_; }

 private:
  int quitRequests_ = 0;
};

}  // namespace vel
