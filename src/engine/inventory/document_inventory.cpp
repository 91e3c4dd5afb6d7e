/*
 * Lets an inventory act on a level document through the site interface; the overrides forward to
 * the document, and heldItems picks the list by level number.
 */
#include "engine/inventory/document_inventory.h"

#include "engine/level_document.h"
#include "engine/state/my_var3.h"

namespace vel {

// document_ is declared before inventory_ and so is already set when the inventory receives this
// object.
DocumentInventory::DocumentInventory(LevelDocument& document)
    : document_(document), inventory_(*this, document.config().number) {}

Clip& DocumentInventory::inventoryDocument() { return document_; }

HeldList DocumentInventory::heldItems() {
  return document_.config().number == 3 ? HeldList(MyVar3::array) : HeldList(document_.array);
}

int& DocumentInventory::takeStageCount() { return document_.zm; }
void DocumentInventory::DisabledFunc() { document_.DisabledFunc(); }
void DocumentInventory::EnabledFunc() { document_.EnabledFunc(); }
void DocumentInventory::playSound(const std::string& name) { document_.playSound(name); }

}  // namespace vel
