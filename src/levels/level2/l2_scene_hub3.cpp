// Level 2's third scene: the letter lock, the sequence lock, the axe's pipe, the
// swap clue and the tool rack, with a token lying in the open.
#include "engine/inventory/inventory.h"
#include "engine/state/my_var2.h"
#include "levels/level2/level2_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar2;

HubTable hub() {
  return {
      .state = {&V::TopCount, &V::HitClip},
      .spots =
          {
              {&V::tool1_taken},     // m1 the letter lock
              {&V::tool2_taken},     // m2 the sequence lock
              {&V::pipe_taken},      // m3 the axe's pipe
              {&V::puzzle2},         // m4 the swap clue, seen until the cross swap is solved
              {&V::finalkey_taken},  // m5 the tool rack
          },
      .pickups = {{.name = "round8", .item = 5, .taken = &V::round8_taken, .count = &V::IconCount,
                   .showCount = &Inventory::icon_text}},
  };
}

}  // namespace

void registerL2SceneHub3(BehaviourRegistry& registry) { bindSceneHub(registry, "L2SceneHub3", hub()); }

}  // namespace vel
