#pragma once

#include <string>

namespace vel {

class Ads;
struct KeyPress;

// The app going to the background and coming back, the device keys, the way
// out, and the network watch of page 4.
class ShellLifecycle {
 public:
  static constexpr int kOfflineNoticeDelayMs = 10;

  explicit ShellLifecycle(Ads& shell) : shell_(shell) {}

  // The splash's fresh start: offline until the first check, and the device's
  // events to the shell.
  void splashPage();
  void handleDeactivate();
  void onResume();
  void isConnectionOn();
  void quitApp();  // the level saved, then the device's quit
  // A link that no browser took goes on as a trip to the browser and back.
  void openLink(const std::string& url);

  bool inBackground() const { return inBackground_; }
  bool networkPaused() const { return networkPaused_; }
  bool online() const { return online_; }

 private:
  friend class Ads;  // for Ads::setState only
  void registerDeviceHandlers();
  void handleKeys(KeyPress& key);
  void networkOnline();
  void networkOffline();

  Ads& shell_;
  bool inBackground_ = false;   // on page 4
  bool networkPaused_ = false;  // the network was lost on page 4 and has not come back
  bool online_ = false;         // at the last network check
};

}  // namespace vel
