// Level 2's fourth scene: the wheel and token shelf, the axe's wood, the boat
// clue, the pipe socket, the lighter, the hammer's reveal and the scissors
// lock. The blade lies here too, a pick-up of its own that the hub leaves be.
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
              {&V::wheel4_taken, &V::round12_taken},  // m1 the wheel and token shelf
              {&V::wood_taken},                       // m2 the axe's wood
              {&V::done7},                            // m3 the boat clue, seen until the calculator's code
              {&V::tool6_taken, &V::green_taken},     // m4 the pipe socket
              {&V::lighter_taken},                    // m5 the lighter
              {&V::puzzle4},                          // m6 the hammer's reveal, done with the line push
              {&V::sissor_taken, &V::countclick1},    // m7 the scissors lock
          },
  };
}

}  // namespace

void registerL2SceneHub4(BehaviourRegistry& registry) { bindSceneHub(registry, "L2SceneHub4", hub()); }

}  // namespace vel
