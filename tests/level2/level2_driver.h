#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/level_document.h"
#include "engine/state/my_var2.h"
#include "shell/shell_driver.h"

namespace vel::test {

// Level 2 played from its first scene; hub K stands on scene K.
class Level2Driver : public ShellDriver {
 public:
  using ShellDriver::ShellDriver;
  static constexpr Clock::Ms kTakeMs = 3000;  // more than a take's flight into the bar
  static constexpr const char* kScenes[6] = {"main", "f1", "f2", "f3", "f4", "f5"};

  void play() {
    toLevelSelect();
    openLevel(2);
    ASSERT_TRUE(click("red.level.play_btn"));
    ASSERT_EQ(level()->currentLabel(), "main");
  }
  // The level's own move into hub K's scene, as its arrows or a resume make
  // it; from that scene itself it steps out first, so the hub is built anew.
  void toScene(int hub) {
    if (level()->currentLabel() == kScenes[hub - 1]) level()->gotoAndStop(kScenes[hub % 6]);
    level()->gotoAndStop(kScenes[hub - 1]);
    ASSERT_EQ(level()->currentLabel(), kScenes[hub - 1]);
  }
  static std::string wrapper(int hub) { return "red.level.dor" + std::to_string(hub); }
  static std::string hubPath(int hub) { return wrapper(hub) + ".dor"; }
  static std::string spot(int hub, int k) { return hubPath(hub) + ".m" + std::to_string(k); }
  static std::string back(int hub) { return wrapper(hub) + ".Down_btn"; }
  static std::string icon(int item) { return "red.level.pannals.content.md" + std::to_string(item); }

  // Taps a spot of the hub shown and waits out its opening.
  bool open(int hub, int k) {
    if (!click(spot(hub, k))) return false;
    advanceFrames(1);
    return true;
  }
  bool closeZoom(int hub) { return click(back(hub)); }
  // A test setting: the item in the bar, as if it had been won.
  void give(int item) {
    level()->subtakeInv(item);
    advanceMs(kTakeMs);
  }
  bool select(int item) { return press(icon(item)); }
  bool holds(int item) const {
    const auto& held = level()->array;
    return std::find(held.begin(), held.end(), item) != held.end();
  }
  int copiesHeld(int item) const {
    const auto& held = level()->array;
    return static_cast<int>(std::count(held.begin(), held.end(), item));
  }
  bool shown(const std::string& arrow) const {
    const DisplayObject* a = find("red.level." + arrow);
    return a && a->visible;
  }
  bool inputOn() const { return level()->mouseEnabled && level()->mouseChildren; }
};

}  // namespace vel::test
