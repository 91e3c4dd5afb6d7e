#include "levels/level3/l3_scene_routes.h"

namespace vel {
namespace {
using enum Arrow;
}

const std::vector<SceneScript>& levelThreeScenes() {
  // Level 3 hides no arrow itself: what a scene does not show keeps the art's look.
  // A closing spot shows both arrows on every scene, so the left arrow of "main"
  // leads where its right one does.
  static const std::vector<SceneScript> scenes = {
      {"main", true, true, {Right}, {}, {Right, Left}, "f1", "f1", std::nullopt},
      {"f1", false, false, {Right, Left}, {}, {Right, Left}, "f2", "main", std::nullopt},
      {"f2", false, false, {Right, Left}, {}, {Right, Left}, "f3", "f1", std::nullopt},
      {"f3", false, false, {Right}, {}, {Right, Left}, "f4", "f2", std::nullopt},
      {"f4", false, false, {Right}, {}, {Right, Left}, "f5", "f3", std::nullopt},
      {"f5", false, false, {Right}, {}, {Right, Left}, "f4", "f4", std::nullopt},
  };
  return scenes;
}

}  // namespace vel
