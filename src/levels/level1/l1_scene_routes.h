#pragma once

#include <vector>

#include "engine/scene_scripts.h"

namespace vel {

// Where each scene's arrows lead in levels 1 and 2 (level 2 shares level 1's
// rooms' order), in frame order from kFirstSceneFrame.
const std::vector<SceneScript>& levelOneAndTwoScenes();

}  // namespace vel
