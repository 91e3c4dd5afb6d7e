#include "engine/scene_scripts.h"

namespace vel {

const char* arrowName(Arrow arrow) {
  switch (arrow) {
    case Arrow::Left: return "Left_btn";
    case Arrow::Right: return "Right_btn";
    case Arrow::Up: return "Up_btn";
    case Arrow::Down: return "Down_btn";
  }
  return "";
}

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
