// Level 2's six scenes ("main", "f1" .. "f5"): wrapper K holding hub K, each
// hub a table of its spots' finishing flags and the items lying in the open.
#include <vector>

#include "levels/level2/my_var2.h"
#include "levels/level2/l2_reward_pickups.h"
#include "levels/level2/level2_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar2;

const std::vector<HubTable>& hubs() {
  static const std::vector<HubTable> tables = {
      {.spots = {{&V::round1_taken},  // m1 the token box
                 {&V::countclick1},   // m2 the radio, done once the sequence lock opens
                 {&V::hammer_taken},  // m3 the colour lock
                 {&V::countclick},    // m4 the button order
                 {&V::countclick},    // m5 the object socket, done with the button order
                 {&V::round2_taken}},  // m6 the blade box
       .pickups = {l2Plain("plate", 2, &V::plate_taken), l2Plain("axe", 3, &V::axe_taken),
                   l2Plain("obj1", 1, &V::obj1_taken)}},
      {.spots = {{&V::numdone},        // m1 the box slots, done once the scissors lock opens
                 {&V::battery_taken},  // m2 the hammer and battery
                 // m3 the scale and plate slots: done once the scale lock has taken the
                 // scale away and the plate has been laid in, so the plate never strands.
                 {&V::movedone, &V::plate_hit},
                 {&V::round4_taken, &V::round5_taken, &V::round6_taken, &V::round7_taken},  // m4 the wheels
                 {&V::tool8_taken},  // m5 the line push
                 {&V::tool7_taken}},  // m6 the token grid
       .pickups = {l2Plain("calculator", 15, &V::calculator_taken), l2Plain("wheel1", 14, &V::wheel1_taken),
                   l2Token("round3", &V::round3_taken)}},
      {.spots = {{&V::tool1_taken},      // m1 the letter lock
                 {&V::tool2_taken},      // m2 the sequence lock
                 {&V::pipe_taken},       // m3 the axe's pipe
                 {&V::puzzle2},          // m4 the swap clue, seen until the cross swap is solved
                 {&V::finalkey_taken}},  // m5 the tool rack
       .pickups = {l2Token("round8", &V::round8_taken)}},
      // The blade lies in the fourth scene too, a pick-up of its own that the hub leaves be.
      {.spots = {{&V::wheel4_taken, &V::round12_taken},  // m1 the wheel and token shelf
                 {&V::wood_taken},                       // m2 the axe's wood
                 {&V::done7},                            // m3 the boat clue, seen until the calculator's code
                 {&V::tool6_taken, &V::green_taken},     // m4 the pipe socket
                 {&V::lighter_taken},                    // m5 the lighter
                 {&V::puzzle4},                          // m6 the hammer's reveal, done with the line push
                 {&V::sissor_taken, &V::countclick1}}},  // m7 the scissors lock
      {.spots = {{&V::puzzle3},                           // m1 the cross swap, done with the token grid
                 {&V::tool5_taken},                       // m2 the scale lock
                 {&V::key1_taken},                        // m3 the wood's key
                 {&V::charger_taken},                     // m4 the charger
                 {&V::done7},                             // m5 the boat clue, seen until the calculator's code
                 {&V::wheel3_taken, &V::round11_taken}},  // m6 the battery
       .pickups = {l2Token("round10", &V::round10_taken)}},
      {.spots = {{&V::finalkey_hit},                 // m1 the exit door
                 {&V::wheel2_taken},                 // m2 a wheel
                 {&V::tape_taken, &V::scale_taken},  // m3 the tape and scale
                 {&V::tool4_taken},                  // m4 the box cabinet
                 {&V::colordone},                    // m5 the light switches, done once the colour lock opens
                 {&V::tool3_taken},                  // m6 the dial lock
                 {&V::round9_taken}}},               // m7 the token box
  };
  return tables;
}

}  // namespace

void registerL2Scenes(BehaviourRegistry& registry) { bindScenes(registry, "L2", {&V::TopCount, &V::HitClip}, hubs()); }

}  // namespace vel
