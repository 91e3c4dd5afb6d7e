/*
 * Builds the name list once, on first use, and hands out references to it.
 */
#include "runtime/sound.h"

namespace vel {

const std::vector<std::string>& soundAssetNames() {
  static const std::vector<std::string> names = {"Button", "button", "object", "click", "numtext", kMusicLoop};
  return names;
}

}  // namespace vel
