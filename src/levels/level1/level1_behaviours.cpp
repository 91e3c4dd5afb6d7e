/*
 * Passes one registry through level 1's scene, hub and puzzle registrations in turn; the item
 * panel is reached through registerL1Scenes rather than called here.
 */
#include "levels/level1/level1_behaviours.h"

namespace vel {

void registerLevel1Behaviours(BehaviourRegistry& registry) {
  registerL1Scenes(registry);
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
