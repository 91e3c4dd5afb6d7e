// Level 1's hub 3: no spots yet; scene 3 shows it empty.
#include "levels/level1/level1_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {

void registerL1SceneHub3(BehaviourRegistry& registry) { bindSceneHub(registry, "L1SceneHub3", HubTable{}); }

}  // namespace vel
