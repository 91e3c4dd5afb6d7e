#pragma once

#include "engine/inventory/inventory.h"

namespace vel {

class LevelDocument;

// The inventory of a level document, with the document as its site: levels 1
// and 2 hold their items in the document's `array`, level 3 in its store.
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
