// Level 1's hub 6: no spots yet; scene 6 shows it empty.
#include "levels/level1/level1_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {

void registerL1SceneHub6(BehaviourRegistry& registry) { bindSceneHub(registry, "L1SceneHub6", HubTable{}); }

}  // namespace vel
