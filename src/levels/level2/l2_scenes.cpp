// The wrappers of level 2's six scenes (hub N on scene N: "main", "f1" .. "f5"),
// one behaviour under six symbols, each holding its own hub.
#include <string>

#include "levels/level2/level2_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {

void registerL2Scenes(BehaviourRegistry& registry) {
  for (int scene = 1; scene <= 6; ++scene) bindSceneWrapper(registry, "L2SceneWrapper" + std::to_string(scene));
}

}  // namespace vel
