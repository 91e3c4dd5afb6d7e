/*
 * Gathers level 1's registrations into one call: the level's definition goes in first, then its
 * scenes, item panel, hubs and separate puzzles. The item list is passed only to the level and the
 * panel.
 */
#include "levels/level1/level1_behaviours.h"

#include "engine/level_registry.h"
#include "levels/level1/l1_item_panel.h"
#include "levels/level1/level1_definition.h"

namespace vel {

void registerLevel1Behaviours(BehaviourRegistry& registry, const ItemList& items) {
  registerLevel(registry, level1Definition(), items);
  registerL1Scenes(registry);
  registerL1ItemPanel(registry, items);
  registerL1SceneHub1(registry);
  registerL1SceneHub2(registry);
  registerL1SceneHub3(registry);
  registerL1SceneHub4(registry);
  registerL1SceneHub5(registry);
  registerL1SceneHub6(registry);
  registerL1CodeLocks(registry);
  registerL1ExitDoor(registry);
  registerL1BowlCandle(registry);
  registerL1SlidingTilePuzzle(registry);
}

}  // namespace vel
