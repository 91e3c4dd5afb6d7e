/*
 * Frame 1 stops the menu, asks the shell to wire buttons 1 to levelCount(), and lets n1 step to
 * the next frame with a click sound.
 */
#include "shell/level_select_menu.h"

#include "display/buttons.h"
#include "engine/level_registry.h"
#include "shell/ads.h"

namespace vel {

LevelSelectMenu::LevelSelectMenu(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] {
    stop();
    if (Ads* shell = Ads::of(this)) shell->startFun(1, levelCount());
    wireButton(child("n1"), this, &LevelSelectMenu::n1_fun);
  });
}

void LevelSelectMenu::n1_fun() {
  if (Ads* shell = Ads::of(this)) shell->playSound("button");
  nextFrame();
}

}  // namespace vel
