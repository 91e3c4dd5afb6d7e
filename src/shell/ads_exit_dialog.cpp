// The exit dialog `ext_level`, reached from the back, menu and search keys.
#include "display/buttons.h"
#include "engine/level_document.h"
#include "runtime/device.h"
#include "runtime/services.h"
#include "runtime/sound.h"
#include "shell/ads.h"
#include "shell/exit_dialog_trigger.h"
#include "shell/level_end_overlay.h"

namespace vel {

void Ads::ExitAdFun() {
  if (LevelCompletbg || FinalAdShow) {
    disposeInterstitial();
    ETween1();
    return;
  }
  // With the dialog already open the show below only disposes the interstitial;
  // a follow-up flag set now would open the dialog after some later show.
  if (!isBackground) ExitAdShow = true;
  showPendingInterstitial();
}

void Ads::ExitGoFun() {
  ExitAdShow = false;
  if (auto* trigger = child<ExitDialogTrigger>("Exitbgshow")) trigger->gotoAndStop(ExitDialogTrigger::kOpenFrame);
}

void Ads::ETween1() {
  ExitAdShow = false;
  holdLevelEnd();
  isBackground = true;
  services().sound.stopAll();
  if (Clip* exit = dialog("ext_level")) {
    exit->x = 0;
    exit->y = 0;
    wireButton(exit->getChildByName("exYes"), this, &Ads::ETween2);
    wireButton(exit->getChildByName("exNo"), this, &Ads::ETween3);
  }
  disposeInterstitial();
}

void Ads::ETween2(Event&) {
  isBackground = false;
  if (Clip* exit = dialog("ext_level")) {
    if (DisplayObject* yes = exit->getChildByName("exYes")) yes->removeEventListener(EventType::Click, this, &Ads::ETween2);
    exit->y = kExitDialogHiddenY;
  }
  quitApp();
}

void Ads::ETween3(Event&) {
  releaseLevelEnd();
  if (!LevelCompletbg) preloadInterstitialAd();
  Clip* exit = dialog("ext_level");
  if (exit) {
    if (DisplayObject* no = exit->getChildByName("exNo")) no->removeEventListener(EventType::Click, this, &Ads::ETween3);
  }
  isBackground = false;
  if (onMainPage()) banner_new();
  if (exit) exit->y = kExitDialogHiddenY;
}

void Ads::holdLevelEnd() {
  if (LevelEndOverlay* overlay = nMc()) overlay->holdAnimation();
}

void Ads::releaseLevelEnd() {
  if (LevelEndOverlay* overlay = nMc()) overlay->releaseAnimation();
}

Clip* Ads::dialog(const char* name) const { return child<Clip>(name); }

}  // namespace vel
