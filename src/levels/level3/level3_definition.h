#pragma once

#include "engine/level_definition.h"

namespace vel {

// Level 3 as the engine runs it: its document, its bar's rules and its hooks.
const LevelDefinition& level3Definition();

}  // namespace vel
