// Level 2's clues that change with progress: the swap clue (a spot of hub 3)
// and the two halves of the boat clue (inside spot m3 of hub 4, and a spot of
// hub 5) record that they were seen; the letter lock's reader lights its
// letters once the calculator's code is in; the line push's catch stays shut
// until the hammer has broken the cracked wall.
#include "levels/level2/my_var2.h"
#include "levels/level2/level2_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {

void registerL2ClueMarkers(BehaviourRegistry& registry) {
  using V = MyVar2;
  bindClueMarker(registry, "L2SwapClueMarker", {.markerFrame = "closeup", .seen = &V::done5});
  bindClueMarker(registry, "L2BoatClueMarkerB", {.markerFrame = 1, .seen = &V::boat2});
  bindClueMarker(registry, "L2BoatClueMarkerA", {.markerFrame = "closeup", .seen = &V::boat1});
  bindFlagView(registry, "L2LetterLockReader",
               {.frames = {{.parts = {{.name = "dark", .hiddenBy = &V::done7}, {.name = "letters", .shownBy = &V::done7}}}}});
  bindFlagView(registry, "L2LinePushCatch",
               {.frames = {{.parts = {{.name = "held", .hiddenBy = &V::hammer1_hit},
                                      {.name = "free", .shownBy = &V::hammer1_hit}}}}});
}

}  // namespace vel
