#pragma once

#include <vector>

#include "engine/scene_scripts.h"

namespace vel {

// Where each scene's arrows lead in level 3, in frame order from kFirstSceneFrame.
const std::vector<SceneScript>& levelThreeScenes();

}  // namespace vel
