// The wrappers of level 1's six scenes: hub 1 on "main"; the other scenes
// show an empty hub until theirs are made.
#include <string>

#include "levels/level1/level1_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {

void registerL1Scenes(BehaviourRegistry& registry) {
  for (int scene = 1; scene <= 6; ++scene) bindSceneWrapper(registry, "L1SceneWrapper" + std::to_string(scene));
}

}  // namespace vel
