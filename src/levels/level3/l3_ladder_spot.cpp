/*
 * Waits for the ladder on `mc`, then opens the hub's spot and plays a short stretch with input
 * off. Once lader_hitted is set, a newly built clip goes straight to "end" and wires nothing.
 */
#include "levels/level3/l3_ladder_spot.h"

#include "engine/state/my_var3.h"
#include "levels/level3/l3_item_use.h"
#include "props/listed_scene_hub.h"
#include "props/level_link.h"

namespace vel {

using V = MyVar3;

L3LadderSpot::L3LadderSpot(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] {
    stop();
    if (V::lader_hitted) {
      gotoAndStop("end");
      return;
    }
    if (DisplayObject* target = child("mc")) {
      target->buttonMode = true;
      target->tabEnabled = false;
      target->addEventListener(EventType::Click, this, &L3LadderSpot::mc_fun);
    }
  });
  addFrameScript(2, [this] { block_.begin(*this); });
  addFrameScript(3, [this] { block_.end(); });
  addFrameScript(4, [this] { stop(); });
}

void L3LadderSpot::mc_fun(Event& e) {
  if (V::lader_hitted || !itemSelected(*this, kLadder)) return;
  if (e.currentTarget) e.currentTarget->removeEventListener(EventType::Click, this, &L3LadderSpot::mc_fun);
  V::lader_hitted = true;
  // The spot is added at the moment of use, not after the stretch, and the flag keeps it from
  // being added here a second time.
  if (ListedSceneHub* hub = ListedSceneHub::of(*this)) hub->addObjFun(kReachedSpot);
  dropUsedItem(*this, kLadder);
  gotoAndPlay(2);
}

}  // namespace vel
