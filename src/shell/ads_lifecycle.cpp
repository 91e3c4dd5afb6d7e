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

void Ads::registerDeviceHandlers() {
  // The device outlives the shell; an event after the shell is gone finds it gone.
  std::weak_ptr<const void> alive = lifeGuard();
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

void Ads::saveHeldLevel() {
  // A level is held only on page 4; its save keeps nothing before the run's first scene.
  if (currentLevel) currentLevel->saveFun();
}

void Ads::quitApp() {
  saveHeldLevel();
  services().device.quit();
}

void Ads::handleKeys(KeyPress& key) {
  // Only the device's own keys count: on the desktop, Alt or Shift is no way out.
  if (key.key == DeviceKey::Other) return;
  if (currentFrame() == 1) {
    services().device.quit();
    return;
  }
  key.preventDefault();
  destroyAd();
  ExitAdFun();
}

void Ads::handleDeactivate() {
  if (currentLevel) {
    LevelDocument& level = *currentLevel;
    holdLevelEnd();
    services().sound.stopAll();
    if (level.gametimeStart) {
      level.timeback = level.timedeactive = true;
      stopShellTimers();
    }
    if (level.once) level.saveFun();
  }
  if (LevelCompletbg) disposeInterstitial();
  if (currentFrame() == 1) {
    if (Clip* splash = startedSplash(*this)) splash->stop();
    if (adStatus) disposeInterstitial();
  }
  if (onMainPage()) timedeactive = true;
}

void Ads::onResume() {
  adStatus = false;
  // isBackground stays: it is the exit dialog being open, which a return does
  // not close. What an open dialog holds stays held: the exit dialog the
  // sounds and the level end, the home dialog the timers.
  const bool exitOpen = isBackground;
  if (Clip* splash = startedSplash(*this)) splash->play();
  if (!LevelCompletbg) preloadInterstitialAd();
  if (currentLevel) {
    LevelDocument& level = *currentLevel;
    if (!exitOpen) releaseLevelEnd();
    if (level.timedeactive && level.gametimeStart && !MyVar::Hint_clicked && !MyVar::monVal) {
      const DisplayObject* home = getChildByName("HomeMc");
      if (!level.bg_mut && !exitOpen) level.BgonFun();
      if (!level.gametimePause && !(home && home->visible)) startShellTimers();
    }
    if (hasWifi && (level.once || MyVar::monopen) && MyVar::monVal) MyVar::monVal = false;
    level.timedeactive = level.timeback = false;
  }
  timedeactive = false;
}

void Ads::openLink(const std::string& url) {
  if (services().links.open(url)) return;
  handleDeactivate();
  onResume();
}

void Ads::isConnectionOn() {
  // No list, or an empty one, leaves the last verdict standing.
  if (std::optional<NetworkInterfaces> list = services().network.interfaces(); list && !list->empty()) {
    hasWifi = std::any_of(list->begin(), list->end(), [](const NetworkInterface& i) { return i.active; });
  }
  if (hasWifi) {
    networkOnline();
  } else if (onMainPage()) {
    networkOffline();
  }
}

void Ads::networkOnline() {
  if (Clip* notice = dialog("popUp")) notice->visible = false;
  if (gameInterPause) {
    gameInterPause = false;
    if (gametimeStart) showSmartBanner();
  }
  // Cleared at every return: a loss before any run must not hold a later run.
  const bool paused = MyVar::monVal;
  MyVar::monVal = false;
  if (!currentLevel || !paused) return;
  LevelDocument& level = *currentLevel;
  if (!(level.once || MyVar::monopen)) return;
  if (level.gameStatus || MyVar::Hint_clicked || level.timedeactive || level.currentLabel() == kEndPageLabel) return;
  if (!level.bg_mut) level.BgonFun();
  if (!level.gametimePause) startShellTimers();
}

void Ads::networkOffline() {
  gameInterPause = true;
  // The notice shows once the event that reported the loss has finished, and
  // only if the network has not come back meanwhile. monVal marks the pause
  // as made, so a return restarts only what this stopped.
  services().scheduler.setTimeout(kOfflineNoticeDelayMs, Owner(this), [this] {
    if (hasWifi || !onMainPage()) return;
    MyVar::monVal = true;
    if (Clip* notice = dialog("popUp")) notice->visible = true;
    services().sound.stopAll();
    stopShellTimers();
  });
}

}  // namespace vel
