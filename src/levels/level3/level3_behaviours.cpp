#include "levels/level3/level3_behaviours.h"

namespace vel {

void registerLevel3Behaviours(BehaviourRegistry& registry) {
  registerL3Scenes(registry);
  registerL3Pickups(registry);
  registerL3ClueSpots(registry);
  registerL3LadderSpot(registry);
  registerL3FinalDoor(registry);
}

}  // namespace vel
