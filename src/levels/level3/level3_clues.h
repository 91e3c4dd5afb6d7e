#pragma once

#include <vector>

#include "props/clue_table.h"

namespace vel {

// Every answer level 3 checks, and where the player reads it.
const std::vector<ClueRow>& level3Clues();

}  // namespace vel
