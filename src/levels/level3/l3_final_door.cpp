/*
 * Drives the final door through frame scripts, with its progress kept in the level's flags. The
 * shut frame picks the state, and the end frame asks the shell's overlay for the level end. The
 * last frame goes to the final pages without that overlay.
 */
#include "levels/level3/l3_final_door.h"

#include "engine/level_document.h"
#include "levels/level3/my_var3.h"
#include "props/level_link.h"
#include "shell/ads.h"
#include "shell/level_end_overlay.h"

namespace vel {

using V = MyVar3;

L3FinalDoorExit::L3FinalDoorExit(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(kShutLabel, [this] {
    stop();
    // Tested before the key flag because both are set once the door has opened: a later visit then
    // goes straight to the end frame instead of replaying the opening.
    if (V::open24) {
      gotoAndStop(kOpenLabel);
    } else if (V::finalkey_hitted) {
      open();
    }
  });
  addFrameScript(kOpeningLabel, [] { V::open24 = true; });
  addFrameScript(kBlockedLabel, [this] {
    LevelDocument* level = levelOf(*this);
    if (!level) return;
    level->DisabledFunc();
    if (DisplayObject* left = level->getChildByName("Left_btn")) left->visible = false;
  });
  addFrameScript(kOpenLabel, [this] {
    stop();
    startLevelEnd();
  });
  addFrameScript(kLastLabel, [this] {
    stop();
    endWithoutOverlay();
  });
}

void L3FinalDoorExit::open() {
  V::open24 = true;
  gotoAndPlay(kOpeningLabel);
}

void L3FinalDoorExit::startLevelEnd() {
  Ads* shell = Ads::of(this);
  // With no shell or no overlay, the door simply stays stopped here.
  if (LevelEndOverlay* overlay = shell ? shell->nMc() : nullptr) overlay->startLevelEnd();
}

void L3FinalDoorExit::endWithoutOverlay() {
  LevelDocument* level = levelOf(*this);
  if (!level) return;
  level->EnabledFunc();
  level->allremovedfuns();
  level->gotoAndStop("finalpages");
}

}  // namespace vel
