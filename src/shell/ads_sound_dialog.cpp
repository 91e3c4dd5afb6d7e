// Opening and closing the sound dialog `mute_bg`: it slides in from above the
// stage, and while it slides the shell takes no input.
#include "engine/level_document.h"
#include "runtime/services.h"
#include "runtime/tweens.h"
#include "shell/ads.h"
#include "shell/sound_dialog.h"

namespace vel {
namespace {

void slide(Ads& shell, Clip* dialog, double y) {
  if (!dialog) {
    shell.mutTween();
    return;
  }
  TweenOptions options;
  options.onComplete = [&shell] { shell.mutTween(); };
  options.owner = Owner(&shell);
  services().tweens.to(dialog, Ads::kSoundSlideSeconds, TweenValues{.y = y}, std::move(options));
}

}  // namespace

void Ads::muteFun(Event&) {
  if (!currentLevel || currentLevel->mutStart) return;
  currentLevel->mutStart = true;
  currentLevel->gametimePause = true;
  DisabledFunc();
  stopShellTimers();
  // The level's own mutes, whatever an end page's reset did since the last opening.
  if (auto* sound = dynamic_cast<SoundDialog*>(dialog("mute_bg"))) sound->showMutes();
  slide(*this, dialog("mute_bg"), 0);
}

void Ads::soundDialogClose(Event&) {
  if (!currentLevel) return;
  startShellTimers();
  if (Clip* dialogue = dialog("mute_bg")) {
    if (auto* close = dialogue->child<Clip>("cls")) close->gotoAndStop(2);
  }
  currentLevel->mutStart = false;
  currentLevel->gametimePause = false;
  DisabledFunc();
  slide(*this, dialog("mute_bg"), kSoundDialogHiddenY);
}

void Ads::mutTween() {
  if (currentLevel) currentLevel->mutStart = false;
  EnabledFunc();
}

}  // namespace vel
