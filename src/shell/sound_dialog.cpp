/*
 * Flips the held level's music and effects mutes from two toggle clips and shows each as a frame
 * label. The flags live in the LevelDocument, looked up through the shell at each use, so the
 * dialog keeps no copy that could go stale, but the toggles' looks need showMutes after the level
 * changes. With no held level, taps change nothing and showMutes shows both toggles as on.
 */
#include "shell/sound_dialog.h"

#include "display/buttons.h"
#include "engine/level_document.h"
#include "runtime/services.h"
#include "runtime/sound.h"
#include "shell/ads.h"

namespace vel {
namespace {

void showMuted(Clip* toggle, bool muted) {
  if (toggle) toggle->gotoAndStop(muted ? SoundDialog::kMutedLabel : SoundDialog::kOnLabel);
}

}  // namespace

SoundDialog::SoundDialog(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] { setUp(); });
}

void SoundDialog::setUp() {
  stop();
  Ads* shell = Ads::of(this);
  if (!shell) return;
  wireButton(child("cls"), shell, &Ads::soundDialogClose);
  wireButton(child("rateBtn"), shell, &Ads::rtnpage, EventType::Press);
  wireButton(child("bg_snd"), this, &SoundDialog::musicToggle);
  wireButton(child("e_snd"), this, &SoundDialog::effectsToggle);
  showMutes();
}

void SoundDialog::showMutes() {
  LevelDocument* held = level();
  showMuted(child<Clip>("bg_snd"), held && held->bg_mut);
  showMuted(child<Clip>("e_snd"), held && held->ef_mut);
}

// Music acts at once: muting stops the sounds, unmuting calls the level's BgonFun. The effects
// toggle only flips its flag.
void SoundDialog::musicToggle() {
  LevelDocument* held = level();
  if (!held) return;
  held->bg_mut = !held->bg_mut;
  showMuted(child<Clip>("bg_snd"), held->bg_mut);
  if (held->bg_mut) {
    services().sound.stopAll();
  } else {
    held->BgonFun();
  }
}

void SoundDialog::effectsToggle() {
  LevelDocument* held = level();
  if (!held) return;
  held->ef_mut = !held->ef_mut;
  showMuted(child<Clip>("e_snd"), held->ef_mut);
}

LevelDocument* SoundDialog::level() const {
  Ads* shell = Ads::of(this);
  return shell ? shell->currentLevel() : nullptr;
}

}  // namespace vel
