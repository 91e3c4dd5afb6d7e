/*
 * Wires a dialog whose two toggles flip between their on and off looks and whose close button
 * slides it away, and registers the dialog and its toggles.
 */
#include "levels/level2/l2_sound_dialog.h"

#include "content/behaviour_registry.h"
#include "display/buttons.h"
#include "levels/level2/level2_behaviours.h"
#include "runtime/services.h"
#include "runtime/tweens.h"

namespace vel {

L2SoundDialog::L2SoundDialog(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] {
    stop();
    for (const char* name : {"bg_snd", "e_snd"}) {
      if (Clip* toggle = child<Clip>(name)) {
        // Halted first, since the two looks are frames of one clip.
        toggle->stop();
        wireButton(toggle, this, &L2SoundDialog::toggleFun);
      }
    }
    wireButton(child("cls"), this, &L2SoundDialog::clsFun);
  });
}

void L2SoundDialog::toggleFun(Event& e) {
  if (auto* toggle = dynamic_cast<Clip*>(e.currentTarget)) {
    // The shown frame is the only state kept here: "on" turns to "off", and any other label to
    // "on".
    toggle->gotoAndStop(toggle->currentFrameLabel() == kOnLabel ? kOffLabel : kOnLabel);
  }
}

void L2SoundDialog::clsFun(Event&) { services().tweens.to(this, kCloseSeconds, {.x = 0, .y = kParkedY}); }

void registerL2SoundDialog(BehaviourRegistry& registry) {
  registry.bind<L2SoundDialog>("L2SoundDialog")
      .children({"bg_snd", "e_snd", "cls", "more_btn", "walkbtn", "logo_mc", "pause_btn"});
  registry.bind<Clip>("L2SoundToggle").labels({L2SoundDialog::kOnLabel, L2SoundDialog::kOffLabel});
}

}  // namespace vel
