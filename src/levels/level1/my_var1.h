#pragma once

#include "engine/state/level_state.h"

namespace vel {

// Level 1's state store: its progress flags and counters, the bookshelf puzzle's frames and the
// engine statics that the document and the prop families share.
#define VEL_LEVEL_STATE MyVar1
#define VEL_LEVEL_STORE "VelLoran1"
#define VEL_LEVEL_STATICS "levels/level1/my_var1_statics.inc"
#include "engine/state/level_state_class.inc"

}  // namespace vel
