// Level 1's hub 4: no spots yet; scene 4 shows it empty.
#include "levels/level1/level1_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {

void registerL1SceneHub4(BehaviourRegistry& registry) { bindSceneHub(registry, "L1SceneHub4", HubTable{}); }

}  // namespace vel
