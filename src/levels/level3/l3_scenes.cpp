// Level 3's six scenes: hub K in wrapper K (one class for all six) on scene K
// ("main", "f1" .. "f5"), each with its spots d1/m1 .. dK/mK and its list of live spots.
#include <string>
#include <vector>

#include "levels/level3/my_var3.h"
#include "levels/level3/level3_behaviours.h"
#include "props/prop_behaviours.h"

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
    bindListedSceneHub(registry, "L3SceneHub" + scene,
                       {.state = {&MyVar3::TopCount, &MyVar3::HitClip}, .spots = row.spots, .live = row.live});
  }
}

}  // namespace vel
