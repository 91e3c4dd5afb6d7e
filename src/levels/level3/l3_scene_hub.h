#pragma once

// Level 3's scene hubs are listed scene hubs; the old name stays for code
// written against it.
#include "props/listed_scene_hub.h"

namespace vel {
using L3SceneHub = ListedSceneHub;
}  // namespace vel
