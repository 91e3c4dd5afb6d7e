// Level 1's hub 5: no spots yet; scene 5 shows it empty.
#include "levels/level1/level1_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {

void registerL1SceneHub5(BehaviourRegistry& registry) { bindSceneHub(registry, "L1SceneHub5", HubTable{}); }

}  // namespace vel
