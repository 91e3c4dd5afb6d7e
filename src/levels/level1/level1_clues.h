#pragma once

#include <vector>

#include "props/clue_table.h"

namespace vel {

// Every answer level 1 checks, and where the player reads it.
const std::vector<ClueRow>& level1Clues();

}  // namespace vel
