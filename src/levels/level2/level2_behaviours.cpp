/*
 * Enters level 2 in the game's registry, then binds its scenes, props and puzzles by handing the
 * same registry to one register function per group. The item list goes only to the level's own
 * entry and to the item panel.
 */
#include "levels/level2/level2_behaviours.h"

#include "engine/level_registry.h"
#include "levels/level2/level2_definition.h"

namespace vel {

void registerLevel2Behaviours(BehaviourRegistry& registry, const ItemList& items) {
  registerLevel(registry, level2Definition(), items);
  registerL2Scenes(registry);
  registerL2ClueMarkers(registry);
  registerL2ExitDoor(registry);
  registerL2InventoryScroller(registry);
  registerL2SoundDialog(registry);
  registerL2ButtonOrder(registry);
  registerL2PickupCloseups(registry);
  registerL2WheelLocks(registry);
  registerL2ItemUseCloseups(registry);
  registerL2LinePush(registry);
  registerL2DialPuzzle(registry);
  registerL2CrossSwap(registry);
  registerL2TokenGrid(registry);
  registerL2ItemPanel(registry, items);
  registerL2SlotMechanisms(registry);
  registerL2BoxSlot(registry);
}

}  // namespace vel
