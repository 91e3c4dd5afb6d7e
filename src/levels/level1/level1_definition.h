#pragma once

#include "engine/level_definition.h"

namespace vel {

// Level 1 as the engine runs it: its document, its bar's rules and its hooks.
const LevelDefinition& level1Definition();

}  // namespace vel
