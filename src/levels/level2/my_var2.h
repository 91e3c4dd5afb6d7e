#pragma once

#include "engine/state/level_state.h"

namespace vel {

// Level 2's state store: its progress flags and counters and the engine statics that the document
// and the prop families share.
#define VEL_LEVEL_STATE MyVar2
#define VEL_LEVEL_STORE "VelLoran2"
#define VEL_LEVEL_STATICS "levels/level2/my_var2_statics.inc"
#include "engine/state/level_state_class.inc"

}  // namespace vel
