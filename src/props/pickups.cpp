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
  if (row.count && row.remover) return "counted pick-up " + row.name + " has a remover";
  if (row.count && (row.advanceTo || row.advanceParentTo)) {
    return "counted pick-up " + row.name + " advances a frame";
  }
  if (row.count && !row.clearedAfter.empty()) return "counted pick-up " + row.name + " is taken back";
  if (!row.count && !row.group.empty()) return "pick-up " + row.name + " has a group but no count";
  if (row.swapsExamined > 0 && (row.count || row.remover)) {
    return "panel product " + row.name + " is counted or has a remover";
  }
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
  if (!level) return;
  Inventory& inventory = level->inventory();
  if (row.marksCalled1) markCalled1(pickup);
  *row.taken = true;
  pickup.removeEventListener(EventType::Press, pressId(this));
  pickup.buttonMode = false;
  if (row.count) {
    const bool first = row.count.value() <= 0;
    pickup.visible = false;
    row.count.add(1);
    row.showCount.runOn(inventory);
    if (first) {
      level->subtakeInv(row.item);
    } else {
      level->subtakeInv1(row.item);
    }
    if (row.groupRemover && AllOf(row.group).holds()) row.groupRemover.runOn(inventory);
    retireSpot(row);
    return;
  }
  row.remover.runOn(inventory);
  level->subtakeInv(row.item);
  if (row.swapsExamined > 0) inventory.PanelSpliceFun(row.swapsExamined);
  retireSpot(row);
  pickup.visible = false;
  for (bool* flag : row.clearedAfter) *flag = false;
  if (row.swapsExamined > 0) {
    std::shared_ptr<DisplayObject> keep = holder_.shared_from_this();  // putting the panel away discards the holder
    putPanelAway(holder_);
    return;
  }
  if (row.advanceTo) gotoAndStop(holder_, *row.advanceTo);
  if (row.advanceParentTo) {
    if (auto* outer = dynamic_cast<Clip*>(holder_.parent())) {
      // The move discards this holder, and these rows with it.
      const FrameRef frame = *row.advanceParentTo;
      std::shared_ptr<DisplayObject> keep = holder_.shared_from_this();
      gotoAndStop(*outer, frame);
    }
  }
}

void Pickups::retireSpot(const PickupRow& taken) {
  if (taken.retiresSpot <= 0) return;
  for (const PickupRow& row : rows_) {
    if (row.retiresSpot == taken.retiresSpot && !*row.taken) return;
  }
  if (SpotHost* host = SpotHost::of(holder_)) host->retireSpot(taken.retiresSpot);
}

}  // namespace vel
