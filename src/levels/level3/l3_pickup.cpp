/*
 * Offers `pt1` until its `taken` flag is set, then keeps it hidden. A press moves the marker, sets
 * the flag, hands the item to the level and retires the spot if the row names one, in that order.
 */
#include "levels/level3/l3_pickup.h"

#include "engine/level_document.h"
#include "levels/level3/l3_scene_hub.h"
#include "props/level_link.h"

namespace vel {

L3Pickup::L3Pickup(std::shared_ptr<const Timeline> timeline, L3PickupRow row)
    : Clip(std::move(timeline)), row_(row) {
  addFrameScript(1, [this] {
    stop();
    DisplayObject* item = child("pt1");
    if (!item) return;
    item->tabEnabled = false;
    if (*row_.taken) {
      item->visible = false;
      return;
    }
    item->buttonMode = true;
    item->addEventListener(EventType::Press, this, &L3Pickup::pt1_fun);
  });
}

void L3Pickup::pt1_fun(Event&) {
  DisplayObject* item = child("pt1");
  LevelDocument* level = levelOf(*this);
  if (!item || !level || *row_.taken) return;
  if (DisplayObject* marker = level->getChildByName("called1")) {
    // `pt1` is placed relative to this clip, so its position is made global for the marker, and
    // this comes before subtakeInv so the marker is already there.
    const Point at = localToGlobal(Point{item->x, item->y});
    marker->x = at.x;
    marker->y = at.y;
  }
  *row_.taken = true;
  item->removeEventListener(EventType::Press, this, &L3Pickup::pt1_fun);
  item->buttonMode = false;
  level->subtakeInv(row_.item);
  if (row_.retiresSpot > 0) {
    if (L3SceneHub* hub = L3SceneHub::of(*this)) hub->arrSpliceFun(row_.retiresSpot);
  }
  item->visible = false;
}

}  // namespace vel
