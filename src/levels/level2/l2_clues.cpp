#include "levels/level2/level2_clues.h"

namespace vel {

const std::vector<ClueRow>& level2Clues() {
  static const std::vector<ClueRow> rows = {};
  return rows;
}

}  // namespace vel
