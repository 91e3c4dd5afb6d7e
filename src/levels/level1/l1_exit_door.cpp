// Level 1's exit door, spot m4 of hub 1: item 6 turns in the keyhole and the
// opening door ends the level.
#include "levels/level1/my_var1.h"
#include "levels/level1/level1_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {

void registerL1ExitDoor(BehaviourRegistry& registry) {
  bindExitDoor(registry, "L1ExitDoorSpot", {.keyUsed = &MyVar1::key_hit});
  bindExitKeyhole(registry, "L1ExitKeyhole", {.key = 6, .keyUsed = &MyVar1::key_hit});
}

}  // namespace vel
