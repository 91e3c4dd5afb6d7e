// Level 2's three clues: the swap clue (a spot of hub 3) and the two halves of
// the boat clue (inside spot m3 of hub 4, and a spot of hub 5).
#include "levels/level2/my_var2.h"
#include "levels/level2/level2_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {

void registerL2ClueMarkers(BehaviourRegistry& registry) {
  bindClueMarker(registry, "L2SwapClueMarker", {.markerFrame = 2, .seen = &MyVar2::done5});
  bindClueMarker(registry, "L2BoatClueMarkerB", {.markerFrame = 1, .seen = &MyVar2::boat2});
  bindClueMarker(registry, "L2BoatClueMarkerA", {.markerFrame = 2, .seen = &MyVar2::boat1});
}

}  // namespace vel
