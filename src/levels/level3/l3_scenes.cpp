// Level 3's six scenes: hub K in wrapper K (one class for all six) on scene K
// ("main", "f1" .. "f5"), each with its spots d1/m1 .. dK/mK and its list of live spots.
#include <string>
#include <vector>

#include "content/behaviour_registry.h"
#include "engine/state/my_var3.h"
#include "levels/level3/l3_scene_hub.h"
#include "props/prop_behaviours.h"
#include "levels/level3/level3_behaviours.h"

namespace vel {
namespace {

struct HubRow {
  int spots;
  List* live;
};

const std::vector<HubRow>& hubs() {
  static const std::vector<HubRow> rows = {
      {5, &MyVar3::MArr1}, {7, &MyVar3::MArr2}, {6, &MyVar3::MArr3},
      {7, &MyVar3::MArr4}, {5, &MyVar3::MArr5}, {7, &MyVar3::MArr6},
  };
  return rows;
}

}  // namespace

void registerL3Scenes(BehaviourRegistry& registry) {
  for (std::size_t k = 0; k < hubs().size(); ++k) {
    const std::string scene = std::to_string(k + 1);
    bindSceneWrapper(registry, "L3SceneWrapper" + scene, {.backSound = "Button"});
    const HubRow row = hubs()[k];
    std::vector<std::string> needs;
    for (int s = 1; s <= row.spots; ++s) {
      needs.push_back("d" + std::to_string(s));
      needs.push_back("m" + std::to_string(s));
    }
    registry
        .bind("L3SceneHub" + scene,
              [row](std::shared_ptr<const Timeline> timeline) -> std::shared_ptr<Clip> {
                return std::make_shared<L3SceneHub>(std::move(timeline), row.spots, *row.live);
              })
        .children(needs);
  }
}

}  // namespace vel
