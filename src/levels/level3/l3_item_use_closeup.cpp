/*
 * Drives a close-up from its row: wait for the item on `mc`, play a stretch with input off, then
 * offer the reward. The row's `used` and `taken` flags hold the progress outside the clip, so one
 * built later skips to "end" and hides a reward already taken. The row's pointers are followed
 * without a null test, so both flags must be set and outlive the clip.
 */
#include "levels/level3/l3_item_use_closeup.h"

#include "engine/inventory/inventory.h"
#include "engine/level_document.h"
#include "levels/level3/l3_item_use.h"
#include "levels/level3/l3_scene_hub.h"
#include "props/level_link.h"

namespace vel {

L3ItemUseCloseup::L3ItemUseCloseup(std::shared_ptr<const Timeline> timeline, L3ItemUseRow row)
    : Clip(std::move(timeline)), row_(row) {
  addFrameScript(1, [this] { enterWaiting(); });
  addFrameScript(2, [this] { block_.begin(*this); });
  addFrameScript(row_.lastFrame, [this] {
    block_.end();
    if (row_.keepsItem) setItemAlpha(1);
  });
  // "end" must label this frame, since enterWaiting jumps there by name; with lastFrame 5, input
  // is off from 2 to 5 and the reward waits on 6.
  addFrameScript(row_.lastFrame + 1, [this] { enterEnd(); });
}

void L3ItemUseCloseup::enterWaiting() {
  stop();
  if (*row_.used) {
    gotoAndStop("end");
    return;
  }
  if (DisplayObject* target = child("mc")) {
    target->buttonMode = true;
    target->tabEnabled = false;
    target->addEventListener(EventType::Click, this, &L3ItemUseCloseup::mc_fun1);
  }
}

void L3ItemUseCloseup::mc_fun1(Event& e) {
  if (*row_.used || !itemSelected(*this, row_.item)) return;
  if (e.currentTarget) {
    e.currentTarget->removeEventListener(EventType::Click, this, &L3ItemUseCloseup::mc_fun1);
    e.currentTarget->buttonMode = false;
  }
  *row_.used = true;
  // Dropped before playing, so a kept item's icon is already hidden when the stretch starts; the
  // script on lastFrame shows it again.
  dropItem();
  gotoAndPlay(2);
}

void L3ItemUseCloseup::dropItem() {
  if (!row_.keepsItem) {
    dropUsedItem(*this, row_.item);
    return;
  }
  // Still wanted later (its own panel): it stays held and keeps its caption.
  LevelDocument* level = levelOf(*this);
  if (!level) return;
  if (Clip* icon = level->inventory().bar().icon(row_.item)) icon->gotoAndStop(1);
  setItemAlpha(0);
  level->inventory().panMdFun();
}

void L3ItemUseCloseup::setItemAlpha(double alpha) {
  LevelDocument* level = levelOf(*this);
  if (!level) return;
  if (Clip* icon = level->inventory().bar().icon(row_.item)) icon->alpha = alpha;
}

void L3ItemUseCloseup::enterEnd() {
  stop();
  DisplayObject* reward = child("pt1");
  if (!reward) return;
  reward->tabEnabled = false;
  if (*row_.taken) {
    reward->visible = false;
    return;
  }
  reward->visible = true;
  reward->buttonMode = true;
  reward->addEventListener(EventType::Press, this, &L3ItemUseCloseup::pt1_fun);
}

void L3ItemUseCloseup::pt1_fun(Event&) {
  DisplayObject* reward = child("pt1");
  LevelDocument* level = levelOf(*this);
  // Without a level the press changes nothing, and the reward can still be taken later.
  if (!reward || !level || *row_.taken) return;
  if (DisplayObject* marker = level->getChildByName("called1")) {
    // The reward's position is relative to this clip, so it is converted to global coordinates
    // before the marker gets it.
    const Point at = localToGlobal(Point{reward->x, reward->y});
    marker->x = at.x;
    marker->y = at.y;
  }
  *row_.taken = true;
  reward->removeEventListener(EventType::Press, this, &L3ItemUseCloseup::pt1_fun);
  reward->buttonMode = false;
  level->subtakeInv(row_.reward);
  if (L3SceneHub* hub = L3SceneHub::of(*this)) hub->arrSpliceFun(row_.spot);
  reward->visible = false;
}

}  // namespace vel
