/*
 * Registers the level itself, then hands the same registry to one binder per group of props; the
 * item list goes only to the level and the item panel.
 */
#include "levels/level3/level3_behaviours.h"

#include "engine/level_registry.h"
#include "levels/level3/level3_definition.h"

namespace vel {

void registerLevel3Behaviours(BehaviourRegistry& registry, const ItemList& items) {
  // The definition is a function-local static, built on first use and alive until the program
  // ends.
  registerLevel(registry, level3Definition(), items);
  registerL3Scenes(registry);
  registerL3Pickups(registry);
  registerL3ClueSpots(registry);
  registerL3LadderSpot(registry);
  registerL3FinalDoor(registry);
  registerL3DialLocks(registry);
  registerL3ItemUseCloseups(registry);
  registerL3Hub1Closeups(registry);
  registerL3ItemPanel(registry, items);
  registerL3StepCloseups(registry);
  registerL3DragClear(registry);
  registerL3ButtonPuzzles(registry);
  registerL3TwoPieceCloseups(registry);
  registerL3WaitLamps(registry);
}

}  // namespace vel
