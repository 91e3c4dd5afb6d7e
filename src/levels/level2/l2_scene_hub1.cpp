// Level 2's first scene: the token box, the radio, the colour lock, the button
// order with its passage, the object socket and the blade box, with the plate,
// the axe and the object lying in the open.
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
              {&V::round1_taken},   // m1 the token box
              {&V::countclick1},    // m2 the radio, done once the sequence lock opens
              {&V::hammer_taken},   // m3 the colour lock
              {&V::countclick},     // m4 the button order
              {&V::countclick},     // m5 the object socket, done with the button order
              {&V::round2_taken},   // m6 the blade box
          },
      .pickups =
          {
              {.name = "plate", .item = 2, .taken = &V::plate_taken},
              {.name = "axe", .item = 3, .taken = &V::axe_taken},
              {.name = "obj1", .item = 1, .taken = &V::obj1_taken},
          },
  };
}

}  // namespace

void registerL2SceneHub1(BehaviourRegistry& registry) { bindSceneHub(registry, "L2SceneHub1", hub()); }

}  // namespace vel
