// Level 2's fifth scene: the cross swap, the scale lock, the wood's key, the
// charger, the other boat clue and the battery, with a token lying in the open.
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
              {&V::puzzle3},                          // m1 the cross swap, done with the token grid
              {&V::tool5_taken},                      // m2 the scale lock
              {&V::key1_taken},                       // m3 the wood's key
              {&V::charger_taken},                    // m4 the charger
              {&V::done7},                            // m5 the boat clue, seen until the calculator's code
              {&V::wheel3_taken, &V::round11_taken},  // m6 the battery
          },
      .pickups = {{.name = "round10", .item = 5, .taken = &V::round10_taken, .count = &V::IconCount,
                   .showCount = &Inventory::icon_text}},
  };
}

}  // namespace

void registerL2SceneHub5(BehaviourRegistry& registry) { bindSceneHub(registry, "L2SceneHub5", hub()); }

}  // namespace vel
