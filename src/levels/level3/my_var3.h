#pragma once

#include "engine/state/level_state.h"

namespace vel {

// Level 3's state store: its progress flags and counters, the held items, the examinable items,
// the hubs' live-spot lists and the engine statics that the document and the prop families share.
#define VEL_LEVEL_STATE MyVar3
#define VEL_LEVEL_STORE "VelLoran3"
#define VEL_LEVEL_STATICS "levels/level3/my_var3_statics.inc"
#include "engine/state/level_state_class.inc"

}  // namespace vel
