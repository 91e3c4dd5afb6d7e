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
  LevelDocument* level = currentLevel();
  if (!level || level->mutStart) return;
  level->mutStart = true;
  level->gametimePause = true;
  DisabledFunc();
  timers_.stop();
  // The level's own mutes, whatever an end page's reset did since the last opening.
  if (auto* sound = dynamic_cast<SoundDialog*>(dialog("mute_bg"))) sound->showMutes();
  slide(*this, dialog("mute_bg"), 0);
}

void Ads::soundDialogClose(Event&) {
  LevelDocument* level = currentLevel();
  if (!level) return;
  timers_.start();
  if (Clip* dialogue = dialog("mute_bg")) {
    if (auto* close = dialogue->child<Clip>("cls")) close->gotoAndStop(SoundDialog::kClosePressedLabel);
  }
  level->mutStart = false;
  level->gametimePause = false;
  DisabledFunc();
  slide(*this, dialog("mute_bg"), kSoundDialogHiddenY);
}

void Ads::mutTween() {
  if (LevelDocument* level = currentLevel()) level->mutStart = false;
  EnabledFunc();
}

}  // namespace vel
