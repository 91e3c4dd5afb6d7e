// The wrappers of level 1's six scenes (hub N on scene N: "main", "f1" .. "f5"),
// and the item panel that every scene shows over them.
#include <string>

#include "levels/level1/l1_item_panel.h"
#include "levels/level1/level1_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {

void registerL1Scenes(BehaviourRegistry& registry) {
  for (int scene = 1; scene <= 6; ++scene) bindSceneWrapper(registry, "L1SceneWrapper" + std::to_string(scene));
  registerL1ItemPanel(registry);
}

}  // namespace vel
