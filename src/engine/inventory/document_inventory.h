#pragma once

#include "engine/inventory/inventory.h"

namespace vel {

class LevelDocument;

// The inventory of a level document, with the document as its site: the held
// items are in the store where the level keeps them there, else in the
// document's `array`.
class DocumentInventory : private InventorySite {
 public:
  explicit DocumentInventory(LevelDocument& document);
  Inventory& operator*() { return inventory_; }
  Inventory* operator->() { return &inventory_; }

 private:
  Clip& inventoryDocument() override;
  HeldList heldItems() override;
  int& takeStageCount() override;
  void DisabledFunc() override;
  void EnabledFunc() override;
  void playSound(const std::string& name) override;

  LevelDocument& document_;
  Inventory inventory_;
};

}  // namespace vel
