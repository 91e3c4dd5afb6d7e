#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vel {

enum class Arrow { Left, Right, Up, Down };

// The arrow's member name in the level's art: "Left_btn", "Right_btn", "Up_btn", "Down_btn".
const char* arrowName(Arrow arrow);

// What one scene's frame script does with the arrows. The run's set-up and the
// scene record are the same on every scene; this is what differs.
struct SceneScript {
  std::string label;
  // The run's set-up runs before the arrows are touched (the first scene).
  bool setUpFirst = false;
  // With a spot open the hub owns the arrows' looks, so they are set only when
  // no spot is open (the first scene).
  bool looksOnlyWithoutSpot = false;
  std::vector<Arrow> shown;
  std::vector<Arrow> hidden;
  // Wired to act on a tap: a click, or a press where the level's arrows act on the press.
  std::vector<Arrow> tapped;
  // Targets the scene sets; a target it does not set keeps its value.
  std::optional<std::string> right, left, up;
};

// A level's six scenes lie in frame order from frame kFirstSceneFrame on; each
// level's definition lists their scripts, which the document finds by their
// labels. The save records the scene's frame number.
inline constexpr int kFirstSceneFrame = 4;

}  // namespace vel
