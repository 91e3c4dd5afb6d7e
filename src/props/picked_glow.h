#pragma once

#include "display/look.h"

namespace vel {

// The yellow glow of a pressed button or a picked tile, until it is let go.
inline constexpr Glow kPickedGlow{.colour = 0xFFFF00, .strength = 3, .blur = 4};

}  // namespace vel
