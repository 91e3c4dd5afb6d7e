#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/level_driver.h"

namespace vel::test {

// Level 3 played from its first scene, with its scenes reached by the arrows.
class Level3Driver : public LevelDriver<3> {
 public:
  using LevelDriver::LevelDriver;
  static constexpr const char* kScenes[] = {"main", "f1", "f2", "f3", "f4", "f5"};

  // Scene k (1 to 6) holds hub k; level 3's arrows act on the press.
  void walkTo(int scene) {
    int at = shownScene();
    while (at != scene) {
      ASSERT_TRUE(press(at < scene ? "red.level.Right_btn" : "red.level.Left_btn")) << "from scene " << at;
      ASSERT_NE(shownScene(), at);
      at = shownScene();
    }
  }
  int shownScene() const {
    for (int k = 0; k < 6; ++k) {
      if (level()->currentLabel() == kScenes[k]) return k + 1;
    }
    return 0;
  }
  // Out of the scene and back in, as the level itself goes (the arrows may be hidden).
  void reenter() {
    const std::string here = level()->currentLabel();
    level()->gotoAndStop(here == "main" ? "f1" : "main");
    level()->gotoAndStop(here);
  }

  static std::string hub(int k) { return hubPath(k); }
  static std::string hotspot(int k, int spot) { return hub(k) + ".d" + std::to_string(spot); }
  // Level 3's zoom clip is the spot itself: frame 1 the small view, frame 2 the close-up.
  static std::string zoom(int k, int spot) { return LevelDriver::spot(k, spot); }

  bool open(int k, int spot) { return openSpot(k, spot); }
  bool closeZoom(int k) { return closeSpot(k); }
  int zoomFrame(int k, int spot) const { return frameOf(zoom(k, spot)); }
  bool arrowsHidden() const {
    return !find("red.level.Left_btn")->visible && !find("red.level.Right_btn")->visible;
  }
};

}  // namespace vel::test
