// Level 2's exit door, the close-up of hub 6's spot m1: the keyhole on its
// closed frame opens its cover, takes the final key and plays the door, which
// starts the level-end overlay once open ("a3"), where a game resumed after the
// key's use lands and ends the level again. 0 leaves a frame out.
#include "levels/level2/my_var2.h"
#include "levels/level2/level2_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {

void registerL2ExitDoor(BehaviourRegistry& registry) {
  bindExitDoor(registry, "L2ExitDoorAnimation",
               {.keyUsed = &MyVar2::finalkey_hit,
                .openingFrame = "opening",
                .openFrame = "a3",
                .teardownFrame = 0,
                .rightArrowFrames = {},
                .keyholeFrame = 0,
                .closesZoom = false,
                .inputOnFrame = "still",
                .endPageFrame = "end"});
  bindExitKeyhole(registry, "L2ExitKeyhole",
                  {.key = 37,
                   .keyUsed = &MyVar2::finalkey_hit,
                   .turnedFrame = 0,
                   .covered = true,
                   .opensDoorAtOnce = true});
}

}  // namespace vel
