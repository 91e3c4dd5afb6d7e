// Level 1's hub 2: no spots yet; scene 2 shows it empty.
#include "levels/level1/level1_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {

void registerL1SceneHub2(BehaviourRegistry& registry) { bindSceneHub(registry, "L1SceneHub2", HubTable{}); }

}  // namespace vel
