#include "levels/level1/level1_clues.h"

namespace vel {

const std::vector<ClueRow>& level1Clues() {
  static const std::vector<ClueRow> rows = {};
  return rows;
}

}  // namespace vel
