#include "props/pickups.h"

#include "display/clip.h"
#include "engine/inventory/inventory.h"
#include "engine/level_document.h"
#include "props/level_link.h"

namespace vel {
namespace {

HandlerId pressId(const Pickups* owner) { return {owner, "pickup press"}; }

}  // namespace

void Pickups::setUp() {
  for (const PickupRow& row : rows_) {
    DisplayObject* pickup = holder_.getChildByName(row.name);
    if (!pickup) continue;
    if (*row.taken) {
      pickup->visible = false;
      pickup->buttonMode = false;
      pickup->removeEventListener(EventType::Press, pressId(this));
      continue;
    }
    pickup->visible = true;
    pickup->buttonMode = true;
    pickup->tabEnabled = false;
    pickup->addEventListener(EventType::Press, pressId(this), [this](Event& e) { press(e); }, holder_.lifeGuard());
  }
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
  *row.taken = true;
  pickup.removeEventListener(EventType::Press, pressId(this));
  pickup.buttonMode = false;
  if (row.count) {
    const bool first = *row.count <= 0;
    pickup.visible = false;
    *row.count += 1;
    if (row.showCount) (inventory.*row.showCount)();
    if (first) {
      level->subtakeInv(row.item);
    } else {
      level->subtakeInv1(row.item);
    }
    if (!row.groupRemover.empty() && AllOf(row.group).holds()) {
      inventory.runRemover(row.groupRemover);
    }
    return;
  }
  if (!row.remover.empty()) inventory.runRemover(row.remover);
  level->subtakeInv(row.item);
  pickup.visible = false;
  if (row.advanceTo > 0) holder_.gotoAndStop(row.advanceTo);
  if (row.advanceParentTo > 0) {
    if (auto* outer = dynamic_cast<Clip*>(holder_.parent())) {
      // The move discards this holder, and these rows with it.
      const int frame = row.advanceParentTo;
      std::shared_ptr<DisplayObject> keep = holder_.shared_from_this();
      outer->gotoAndStop(frame);
    }
  }
}

}  // namespace vel
