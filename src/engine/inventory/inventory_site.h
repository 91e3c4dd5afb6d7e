#pragma once

#include <string>

#include "engine/inventory/held_list.h"

namespace vel {

class Clip;

// What the inventory needs of the level document that owns it. The document's
// children `pannals`, `ntxt`, `panel`, `called` and `drops` are found by name.
class InventorySite {
 public:
  virtual ~InventorySite() = default;
  virtual Clip& inventoryDocument() = 0;
  virtual HeldList heldItems() = 0;
  // `zm`: finished tweens of a take's first stage.
  virtual int& takeStageCount() = 0;
  virtual void DisabledFunc() = 0;
  virtual void EnabledFunc() = 0;
  virtual void playSound(const std::string& name) = 0;
};

// A hub that lays its spots out again from its store list (InventoryRules::listedHub).
class SpotLayout {
 public:
  virtual ~SpotLayout() = default;
  virtual void MoveFun1() = 0;
};

}  // namespace vel
