#include "levels/level3/level3_clues.h"

namespace vel {

const std::vector<ClueRow>& level3Clues() {
  static const std::vector<ClueRow> rows = {};
  return rows;
}

}  // namespace vel
