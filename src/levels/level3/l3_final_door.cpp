#include "levels/level3/l3_final_door.h"

#include "engine/level_document.h"
#include "engine/state/my_var3.h"
#include "levels/level3/l3_item_use.h"
#include "props/listed_scene_hub.h"
#include "props/buttons.h"
#include "props/level_link.h"
#include "shell/ads.h"
#include "shell/level_end_overlay.h"

namespace vel {

using V = MyVar3;

L3FinalDoorCloseup::L3FinalDoorCloseup(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] {
    if (waiting()) wireButton(child("mc1"), this, &L3FinalDoorCloseup::mc1_fun);
  });
  addFrameScript(kKeyholeFrame, [this] {
    if (waiting()) wireButton(child("mc"), this, &L3FinalDoorCloseup::mc_fun);
  });
  addFrameScript(kTurnFrom, [this] { block_.begin(*this); });
  addFrameScript(kTurnedFrame, [this] { keyTurned(); });
  addFrameScript(kRestFrame, [this] { stop(); });
}

bool L3FinalDoorCloseup::waiting() {
  stop();
  if (!V::finalkey_hitted) return true;
  gotoAndStop("end");
  return false;
}

void L3FinalDoorCloseup::mc1_fun(Event&) { gotoAndStop(kKeyholeFrame); }

void L3FinalDoorCloseup::mc_fun(Event& e) {
  if (V::finalkey_hitted || !itemSelected(*this, kFinalKey)) return;
  if (e.currentTarget) e.currentTarget->removeEventListener(EventType::Click, this, &L3FinalDoorCloseup::mc_fun);
  V::finalkey_hitted = true;
  dropUsedItem(*this, kFinalKey);
  gotoAndPlay(kTurnFrom);
}

void L3FinalDoorCloseup::keyTurned() {
  block_.end();
  ListedSceneHub* hub = ListedSceneHub::of(*this);
  if (!hub) return;
  // Closing the zoom discards this close-up while its frame script runs.
  std::shared_ptr<DisplayObject> keep = shared_from_this();
  hub->arrSpliceFun(kSpot);
  hub->endFun();
}

L3FinalDoorExit::L3FinalDoorExit(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] {
    stop();
    if (V::open24) {
      gotoAndStop("end");
    } else if (V::finalkey_hitted) {
      open();
    }
  });
  addFrameScript(kOpenFrom, [] { V::open24 = true; });
  addFrameScript(kBlockFrame, [this] {
    LevelDocument* level = levelOf(*this);
    if (!level) return;
    level->DisabledFunc();
    if (DisplayObject* left = level->getChildByName("Left_btn")) left->visible = false;
  });
  addFrameScript(kOpenFrame, [this] {
    stop();
    startLevelEnd();
  });
  addFrameScript(kLastFrame, [this] {
    stop();
    endWithoutOverlay();
  });
}

void L3FinalDoorExit::open() {
  V::open24 = true;
  gotoAndPlay(kOpenFrom);
}

void L3FinalDoorExit::startLevelEnd() {
  Ads* shell = Ads::of(this);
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
