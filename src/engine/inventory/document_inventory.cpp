/*
 * Adapts a level document to the site interface its inventory works through, forwarding each call
 * to the document.
 */
#include "engine/inventory/document_inventory.h"

#include "engine/level_definition.h"
#include "engine/level_document.h"

namespace vel {

// The inventory asks this site for its document while being constructed, so document_ has to be
// initialised before inventory_.
DocumentInventory::DocumentInventory(LevelDocument& document)
    : document_(document), inventory_(*this, document.definition().inventory) {}

Clip& DocumentInventory::inventoryDocument() { return document_; }

HeldList DocumentInventory::heldItems() {
  List* kept = document_.config().state.heldItems;
  return kept ? HeldList(*kept) : HeldList(document_.array);
}

int& DocumentInventory::takeStageCount() { return document_.zm; }
void DocumentInventory::DisabledFunc() { document_.DisabledFunc(); }
void DocumentInventory::EnabledFunc() { document_.EnabledFunc(); }
void DocumentInventory::playSound(const std::string& name) { document_.playSound(name); }

}  // namespace vel
