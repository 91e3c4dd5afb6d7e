/*
 * Turns table rows into pressable children of one holder clip and carries out the take. Setting up
 * hides, unwires or wires each named child on the current frame; a press finds its row by the
 * child's name, and the take sets the row's flag, updates the bar through the level, then retires
 * a hub spot or moves the display on. The flags live outside this object, so a later set-up still
 * knows what was taken.
 */
#include "props/pickups.h"

#include "display/clip.h"
#include "engine/inventory/inventory.h"
#include "engine/level_document.h"
#include "props/buttons.h"
#include "props/frame_refs.h"
#include "props/item_panel.h"
#include "props/level_link.h"
#include "props/spot_host.h"

namespace vel {
namespace {

HandlerId pressId(const Pickups* owner) { return {owner, "pickup press"}; }

}  // namespace

std::string pickupRowProblem(const PickupRow& row) {
  if (!row.taken) return "pick-up " + row.name + " has no taken flag";
  return {};
}

void Pickups::setUp() {
  for (const PickupRow& row : rows_) setUpRow(row, true);
}

void Pickups::setUp(const std::vector<PickupRow>& live) {
  for (const PickupRow& row : rows_) {
    bool isLive = false;
    for (const PickupRow& l : live) isLive = isLive || (l.name == row.name && l.taken == row.taken);
    setUpRow(row, isLive);
  }
}

void Pickups::setUpRow(const PickupRow& row, bool live) {
  DisplayObject* pickup = holder_.getChildByName(row.name);
  if (!pickup) return;
  if (*row.taken || !live) {
    // A row that is merely not live keeps its visibility; it just stops taking presses.
    if (*row.taken) pickup->visible = false;
    pickup->buttonMode = false;
    pickup->removeEventListener(EventType::Press, pressId(this));
    return;
  }
  pickup->visible = true;
  markAsButton(*pickup);
  pickup->addEventListener(EventType::Press, pressId(this), [this](Event& e) { press(e); }, holder_.lifeGuard());
}

void Pickups::press(Event& e) {
  DisplayObject* pickup = e.currentTarget;
  if (!pickup) return;
  for (const PickupRow& row : rows_) {
    if (row.name == pickup->name && !*row.taken) {
      take(*pickup, row);
      return;
    }
  }
}

void Pickups::take(DisplayObject& pickup, const PickupRow& row) {
  LevelDocument* level = levelOf(holder_);
  // Leaving before the flag is set keeps the item untaken and its press wired.
  if (!level) return;
  Inventory& inventory = level->inventory();
  if (row.marksCalled1) markCalled1(pickup);
  *row.taken = true;
  pickup.removeEventListener(EventType::Press, pressId(this));
  pickup.buttonMode = false;
  if (const TakenCounted* counted = std::get_if<TakenCounted>(&row.kind)) {
    takeCounted(*level, pickup, row, *counted);
    return;
  }
  const TakenOnce* once = std::get_if<TakenOnce>(&row.kind);
  if (once) once->remover.runOn(inventory);
  level->subtakeInv(row.item);
  const PanelProduct* product = std::get_if<PanelProduct>(&row.kind);
  if (product) inventory.PanelSpliceFun(product->examined);
  retireSpot(row);
  pickup.visible = false;
  if (product) {
    std::shared_ptr<DisplayObject> keep = holder_.shared_from_this();  // putting the panel away discards the holder
    putPanelAway(holder_);
    return;
  }
  // Only TakenOnce gets this far, so once is not null. The clearing must follow retireSpot, which
  // would otherwise find this row untaken and keep the spot.
  for (bool* flag : once->clearedAfter) *flag = false;
  if (once->advanceTo) gotoAndStop(holder_, *once->advanceTo);
  if (once->advanceParentTo) {
    if (auto* outer = dynamic_cast<Clip*>(holder_.parent())) {
      // The move discards this holder, and these rows with it.
      const FrameRef frame = *once->advanceParentTo;
      std::shared_ptr<DisplayObject> keep = holder_.shared_from_this();
      gotoAndStop(*outer, frame);
    }
  }
}

void Pickups::takeCounted(LevelDocument& level, DisplayObject& pickup, const PickupRow& row,
                          const TakenCounted& counted) {
  Inventory& inventory = level.inventory();
  // Read before the add: a count of 0 takes the first copy through subtakeInv, a count of 1 or
  // more goes through subtakeInv1.
  const bool first = counted.count.value() <= 0;
  pickup.visible = false;
  counted.count.add(1);
  counted.showCount.runOn(inventory);
  if (first) {
    level.subtakeInv(row.item);
  } else {
    level.subtakeInv1(row.item);
  }
  if (counted.groupRemover && AllOf(counted.group).holds()) counted.groupRemover.runOn(inventory);
  retireSpot(row);
}

void Pickups::retireSpot(const PickupRow& taken) {
  if (taken.retiresSpot <= 0) return;
  // With two rows naming spot 3, the first take finds the other still untaken and returns; the
  // second retires the spot.
  for (const PickupRow& row : rows_) {
    if (row.retiresSpot == taken.retiresSpot && !*row.taken) return;
  }
  if (SpotHost* host = SpotHost::of(holder_)) host->retireSpot(taken.retiresSpot);
}

}  // namespace vel
