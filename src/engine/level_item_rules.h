#pragma once

#include <string>
#include <vector>

#include "content/item_list.h"
#include "engine/inventory/inventory_rules.h"
#include "engine/level_state_access.h"

namespace vel {

// The level's bar rules with what its item list gives: the items and gaps,
// the close-ups of the item panel, and the counts, each tied to the static of
// the level's store that the list names (a shown count to a real, a held
// count to a whole number). Each problem is added as a line naming the list's
// file and field; a count whose static is wrong is left out.
InventoryRules withListedItems(InventoryRules rules, const ItemList& items, const LevelStateAccess& state,
                               std::vector<std::string>& problems);

}  // namespace vel
