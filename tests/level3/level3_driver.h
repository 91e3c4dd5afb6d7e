#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/level_driver.h"

namespace vel::test {

// Level 3 played from its first scene, with its scenes reached by the arrows
// (walkTo); its zoom clip is the spot itself: frame 1 the small view, frame 2
// the close-up.
class Level3Driver : public LevelDriver<3> {
 public:
  using LevelDriver::LevelDriver;

  // Out of the scene and back in, as the level itself goes (the arrows may be hidden).
  void reenter() {
    const std::string here = level()->currentLabel();
    level()->gotoAndStop(here == "main" ? "f1" : "main");
    level()->gotoAndStop(here);
  }

  static std::string hub(int k) { return hubPath(k); }
  static std::string hotspot(int k, int spot) { return hub(k) + ".d" + std::to_string(spot); }

  bool open(int k, int spot) { return openSpot(k, spot); }
  bool closeZoom(int k) { return closeSpot(k); }
  int zoomFrame(int k, int spot) const { return frameOf(zoom(k, spot)); }
  bool arrowsHidden() const {
    return !find("red.level.Left_btn")->visible && !find("red.level.Right_btn")->visible;
  }
};

}  // namespace vel::test
