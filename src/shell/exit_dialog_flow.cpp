// The exit dialog `ext_level`, reached from the back, menu and search keys.
#include "shell/exit_dialog_flow.h"

#include "display/buttons.h"
#include "runtime/services.h"
#include "runtime/sound.h"
#include "shell/ads.h"
#include "shell/exit_dialog_trigger.h"

namespace vel {

void ExitDialogFlow::request() {
  ShellAdvertising& advertising = shell_.advertising();
  if (shell_.hosting().levelCompleted() || advertising.expects(AdFollowUp::LevelEnd)) {
    advertising.disposeInterstitial();
    open();
    return;
  }
  // With the dialog already open the show below only disposes the interstitial;
  // a follow-up flag set now would open the dialog after some later show.
  if (!open_) advertising.expect(AdFollowUp::ExitDialog);
  advertising.showPendingInterstitial();
}

void ExitDialogFlow::followUp() {
  shell_.advertising().drop(AdFollowUp::ExitDialog);
  if (auto* trigger = shell_.child<ExitDialogTrigger>("Exitbgshow")) trigger->gotoAndStop(ExitDialogTrigger::kOpenLabel);
}

void ExitDialogFlow::open() {
  shell_.advertising().drop(AdFollowUp::ExitDialog);
  shell_.hosting().holdLevelEnd();
  open_ = true;
  services().sound.stopAll();
  if (Clip* exit = shell_.dialog("ext_level")) {
    exit->x = 0;
    exit->y = 0;
    wireButton(exit->getChildByName("exYes"), &shell_, &Ads::ETween2);
    wireButton(exit->getChildByName("exNo"), &shell_, &Ads::ETween3);
  }
  shell_.advertising().disposeInterstitial();
}

void ExitDialogFlow::yes() {
  open_ = false;
  if (Clip* exit = shell_.dialog("ext_level")) {
    if (DisplayObject* yes = exit->getChildByName("exYes")) yes->removeEventListener(EventType::Click, &shell_, &Ads::ETween2);
    exit->y = kHiddenY;
  }
  shell_.quitApp();
}

void ExitDialogFlow::no() {
  shell_.hosting().releaseLevelEnd();
  if (!shell_.hosting().levelCompleted()) shell_.advertising().preloadInterstitial();
  Clip* exit = shell_.dialog("ext_level");
  if (exit) {
    if (DisplayObject* no = exit->getChildByName("exNo")) no->removeEventListener(EventType::Click, &shell_, &Ads::ETween3);
  }
  open_ = false;
  if (shell_.onMainPage()) shell_.advertising().bannerNew();
  if (exit) exit->y = kHiddenY;
}

}  // namespace vel
