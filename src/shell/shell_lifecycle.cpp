// The app going to the background and coming back, the device keys, and the
// network watch of page 4.
#include <algorithm>

#include "engine/level_document.h"
#include "runtime/device.h"
#include "runtime/links.h"
#include "runtime/network.h"
#include "runtime/scheduler.h"
#include "runtime/services.h"
#include "runtime/sound.h"
#include "shell/ads.h"
#include "shell/shell_lifecycle.h"
#include "shell/my_var.h"

namespace vel {
namespace {

constexpr const char* kEndPageLabel = "finalpages";

// The splash animation counts as started from its frame 2 on.
Clip* startedSplash(const Ads& shell) {
  if (shell.currentFrame() != 1) return nullptr;
  auto* loader = shell.child<Clip>("mainloadmc");
  return loader && loader->currentFrame() >= 2 ? loader : nullptr;
}

}  // namespace

void ShellLifecycle::splashPage() {
  online_ = inBackground_ = networkPaused_ = false;
  registerDeviceHandlers();
}

void ShellLifecycle::registerDeviceHandlers() {
  // The device outlives the shell; an event after the shell is gone finds it gone.
  std::weak_ptr<const void> alive = shell_.lifeGuard();
  Device& device = services().device;
  device.setLifecycleListener([this, alive](Lifecycle event) {
    if (alive.expired()) return;
    if (event == Lifecycle::Deactivated) {
      handleDeactivate();
    } else {
      onResume();
    }
  });
  device.setKeyListener([this, alive](KeyPress& key) {
    if (!alive.expired()) handleKeys(key);
  });
}

void ShellLifecycle::quitApp() {
  shell_.saveHeldLevel();
  services().device.quit();
}

void ShellLifecycle::handleKeys(KeyPress& key) {
  // Only the device's own keys count: on the desktop, Alt or Shift is no way out.
  if (key.key == DeviceKey::Other) return;
  if (shell_.currentFrame() == 1) {
    services().device.quit();
    return;
  }
  key.preventDefault();
  shell_.advertising().destroyBanner();
  shell_.exitDialog().request();
}

void ShellLifecycle::handleDeactivate() {
  ShellAdvertising& advertising = shell_.advertising();
  if (LevelDocument* held = shell_.currentLevel()) {
    LevelDocument& level = *held;
    shell_.hosting().holdLevelEnd();
    services().sound.stopAll();
    if (level.gametimeStart) {
      level.timeback = level.timedeactive = true;
      shell_.timers().stop();
    }
    if (level.once) level.saveFun();
  }
  if (shell_.hosting().levelCompleted()) advertising.disposeInterstitial();
  if (shell_.currentFrame() == 1) {
    if (Clip* splash = startedSplash(shell_)) splash->stop();
    if (advertising.showing()) advertising.disposeInterstitial();
  }
  if (shell_.onMainPage()) inBackground_ = true;
}

void ShellLifecycle::onResume() {
  shell_.advertising().noLongerShowing();
  // The exit dialog stays open: a return does not close it. What an open
  // dialog holds stays held: the exit dialog the sounds and the level end,
  // the home dialog the timers.
  const bool exitOpen = shell_.exitDialog().isOpen();
  if (Clip* splash = startedSplash(shell_)) splash->play();
  if (!shell_.hosting().levelCompleted()) shell_.advertising().preloadInterstitial();
  if (LevelDocument* held = shell_.currentLevel()) {
    LevelDocument& level = *held;
    if (!exitOpen) shell_.hosting().releaseLevelEnd();
    if (level.timedeactive && level.gametimeStart && !MyVar::Hint_clicked && !MyVar::monVal) {
      const DisplayObject* home = shell_.getChildByName("HomeMc");
      if (!level.bg_mut && !exitOpen) level.BgonFun();
      if (!level.gametimePause && !(home && home->visible)) shell_.timers().start();
    }
    if (online_ && (level.once || MyVar::monopen) && MyVar::monVal) MyVar::monVal = false;
    level.timedeactive = level.timeback = false;
  }
  inBackground_ = false;
}

void ShellLifecycle::openLink(const std::string& url) {
  if (services().links.open(url)) return;
  handleDeactivate();
  onResume();
}

void ShellLifecycle::isConnectionOn() {
  // No list, or an empty one, leaves the last verdict standing.
  if (std::optional<NetworkInterfaces> list = services().network.interfaces(); list && !list->empty()) {
    online_ = std::any_of(list->begin(), list->end(), [](const NetworkInterface& i) { return i.active; });
  }
  if (online_) {
    networkOnline();
  } else if (shell_.onMainPage()) {
    networkOffline();
  }
}

void ShellLifecycle::networkOnline() {
  if (Clip* notice = shell_.dialog("popUp")) notice->visible = false;
  if (networkPaused_) {
    networkPaused_ = false;
    if (shell_.hosting().gameStarted()) shell_.advertising().showSmartBanner();
  }
  // Cleared at every return: a loss before any run must not hold a later run.
  const bool paused = MyVar::monVal;
  MyVar::monVal = false;
  LevelDocument* held = shell_.currentLevel();
  if (!held || !paused) return;
  LevelDocument& level = *held;
  if (!(level.once || MyVar::monopen)) return;
  if (level.gameStatus || MyVar::Hint_clicked || level.timedeactive || level.currentLabel() == kEndPageLabel) return;
  if (!level.bg_mut) level.BgonFun();
  if (!level.gametimePause) shell_.timers().start();
}

void ShellLifecycle::networkOffline() {
  networkPaused_ = true;
  // The notice shows once the event that reported the loss has finished, and
  // only if the network has not come back meanwhile. monVal marks the pause
  // as made, so a return restarts only what this stopped.
  services().scheduler.setTimeout(kOfflineNoticeDelayMs, Owner(&shell_), [this] {
    if (online_ || !shell_.onMainPage()) return;
    MyVar::monVal = true;
    if (Clip* notice = shell_.dialog("popUp")) notice->visible = true;
    services().sound.stopAll();
    shell_.timers().stop();
  });
}

}  // namespace vel
