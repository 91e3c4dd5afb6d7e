#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/level_driver.h"

namespace vel::test {

// Level 2 played from its first scene; hub K stands on scene K.
class Level2Driver : public LevelDriver<2> {
 public:
  using LevelDriver::LevelDriver;

  // The level's own move into hub K's scene, as its arrows or a resume make
  // it; from that scene itself it steps out first, so the hub is built anew.
  void toScene(int hub) {
    if (level()->currentLabel() == kScenes[hub - 1]) level()->gotoAndStop(kScenes[hub % 6]);
    level()->gotoAndStop(kScenes[hub - 1]);
    ASSERT_EQ(level()->currentLabel(), kScenes[hub - 1]);
  }

  bool open(int hub, int k) { return openSpot(hub, k); }
  bool closeZoom(int hub) { return closeSpot(hub); }
  int copiesHeld(int item) const {
    const auto& held = level()->array;
    return static_cast<int>(std::count(held.begin(), held.end(), item));
  }
  bool shown(const std::string& arrow) const {
    const DisplayObject* a = find("red.level." + arrow);
    return a && a->visible;
  }
};

}  // namespace vel::test
