// Level 2's second scene: the box slots, the hammer and battery, the scale and
// plate slots, the wheel mechanism, the line push and the token grid, with
// the calculator, a wheel and a token lying in the open.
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
              {&V::numdone},  // m1 the box slots, done once the scissors lock opens
              {&V::battery_taken},  // m2 the hammer and battery
              // m3 the scale and plate slots: done once the scale lock has taken the
              // scale away and the plate has been laid in, so the plate never strands.
              {&V::movedone, &V::plate_hit},
              {&V::round4_taken, &V::round5_taken, &V::round6_taken, &V::round7_taken},  // m4 the wheels
              {&V::tool8_taken},  // m5 the line push
              {&V::tool7_taken},  // m6 the token grid
          },
      .pickups =
          {
              {.name = "calculator", .item = 15, .taken = &V::calculator_taken},
              {.name = "wheel1", .item = 14, .taken = &V::wheel1_taken},
              {.name = "round3", .item = 5, .taken = &V::round3_taken, .count = &V::IconCount,
               .showCount = &Inventory::icon_text},
          },
  };
}

}  // namespace

void registerL2SceneHub2(BehaviourRegistry& registry) { bindSceneHub(registry, "L2SceneHub2", hub()); }

}  // namespace vel
