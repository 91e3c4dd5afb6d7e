#include "levels/level1/level1_behaviours.h"

namespace vel {

void registerLevel1Behaviours(BehaviourRegistry& registry) {
  registerL1Scenes(registry);
  registerL1SceneHub1(registry);
  registerL1HeartCodeLock(registry);
  registerL1ExitDoor(registry);
}

}  // namespace vel
