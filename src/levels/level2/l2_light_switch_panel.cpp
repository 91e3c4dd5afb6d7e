/*
 * Lets one of four switches show lit at a time and records in MyVar2 which ones have been lit;
 * entering frame 1 darkens the row but leaves those flags as they are.
 */
#include "levels/level2/l2_light_switch_panel.h"

#include "display/buttons.h"
#include "levels/level2/my_var2.h"

namespace vel {

L2LightSwitchPanel::L2LightSwitchPanel(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] {
    stop();
    for (int k = 1; k <= kSwitches; ++k) {
      if (Clip* s = lightSwitch(k)) {
        s->gotoAndStop(kUnlitLabel);
        wireButton(s, this, &L2LightSwitchPanel::mcclick);
      }
    }
  });
}

bool* L2LightSwitchPanel::litFlag(int k) {
  static bool* const flags[kSwitches] = {&MyVar2::light1, &MyVar2::light2, &MyVar2::light3, &MyVar2::light4};
  return k >= 1 && k <= kSwitches ? flags[k - 1] : nullptr;
}

void L2LightSwitchPanel::mcclick(Event& e) {
  Clip* clicked = e.currentTarget ? e.currentTarget->asClip() : nullptr;
  // Clicking the switch that is already lit changes nothing.
  if (!clicked || clicked->currentFrameLabel() != kUnlitLabel) return;
  for (int k = 1; k <= kSwitches; ++k) {
    if (Clip* s = lightSwitch(k)) s->gotoAndStop(kUnlitLabel);
  }
  for (int k = 1; k <= kSwitches; ++k) {
    // Flags are only ever set here: after d2 and then d3, light2 and light3 are both true while d3
    // alone shows lit.
    if (lightSwitch(k) == clicked) *litFlag(k) = true;
  }
  clicked->gotoAndStop(kLitLabel);
}

}  // namespace vel
