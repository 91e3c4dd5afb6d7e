#pragma once

#include "content/behaviour_registry.h"
#include "content/item_list.h"
#include "engine/level_definition.h"

namespace vel {

// The game's levels, in their order. Each level's folder registers its
// definition (see levels/game_behaviours.cpp); the shell reads them back by
// number to make, count and name its levels.
//
// Binds the level's document to its symbol, with what it needs of its
// content, and lists it at its place (document.number, from 1), its bar's
// rules completed from its item list; what the list gets wrong is a problem
// of the document's binding. Registering it again, for another registry,
// replaces the entry.
void registerLevel(BehaviourRegistry& registry, const LevelDefinition& level, const ItemList& items);

// The level at that place, as registered; nullptr for a number no level has.
const LevelDefinition* levelDefinition(int number);
// How many levels the game has: 1 to levelCount() are its numbers.
int levelCount();

}  // namespace vel
