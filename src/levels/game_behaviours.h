#pragma once

#include "content/behaviour_registry.h"
#include "content/item_list.h"

namespace vel {

// Binds every behaviour class of the game (shell, props, levels and their
// documents) to its symbol. Each layer adds its own registration function and
// calls it from here; this is also where the levels are listed, one line each,
// each with its item list (loadItemLists on the assets' items folder).
void registerGameBehaviours(BehaviourRegistry& registry, const ItemLists& items);

}  // namespace vel
