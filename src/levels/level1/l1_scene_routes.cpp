#include "levels/level1/l1_scene_routes.h"

namespace vel {
namespace {
using enum Arrow;
}

const std::vector<SceneScript>& levelOneAndTwoScenes() {
  // The right arrow of "main" and "f5" leads where the left one does: a closing
  // spot shows it there, so it is wired on every entry, not only on the scene
  // where the run's set-up ran.
  static const std::vector<SceneScript> scenes = {
      {"main", true, true, {Left}, {Right, Up, Down}, {Left, Right}, "f1", "f1", "f2"},
      // An arrow that shows leads somewhere: f1's up arrow goes where f4's does.
      {"f1", false, false, {Left, Right, Up}, {Down}, {Left, Right, Up}, "f2", "main", "f2"},
      {"f2", false, false, {Left, Right}, {Up, Down}, {Left, Right}, "f3", "f1", std::nullopt},
      {"f3", false, false, {Left, Right}, {Up, Down}, {Left, Right}, "f4", "f2", std::nullopt},
      {"f4", false, false, {Left, Right, Up}, {Down}, {Left, Right, Up}, "f5", "f3", "f2"},
      {"f5", false, false, {Left}, {Right, Up, Down}, {Left, Right}, "f4", "f4", std::nullopt},
  };
  return scenes;
}

}  // namespace vel
