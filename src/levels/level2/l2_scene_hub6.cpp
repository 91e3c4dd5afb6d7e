// Level 2's last scene: the exit door, a wheel, the tape and scale, the box
// cabinet, the light switches, the dial lock and the token box.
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
              {&V::finalkey_hit},              // m1 the exit door
              {&V::wheel2_taken},              // m2 a wheel
              {&V::tape_taken, &V::scale_taken},  // m3 the tape and scale
              {&V::tool4_taken},               // m4 the box cabinet
              {&V::colordone},                 // m5 the light switches, done once the colour lock opens
              {&V::tool3_taken},               // m6 the dial lock
              {&V::round9_taken},              // m7 the token box
          },
  };
}

}  // namespace

void registerL2SceneHub6(BehaviourRegistry& registry) { bindSceneHub(registry, "L2SceneHub6", hub()); }

}  // namespace vel
