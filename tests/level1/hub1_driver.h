#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/state/my_var1.h"
#include "shell/shell_driver.h"

namespace vel::test {

// Level 1 played from its first scene, hub 1, through the whole game.
class Hub1Driver : public ShellDriver {
 public:
  static constexpr const char* kWrapper = "red.level.dor1";
  static constexpr const char* kHub = "red.level.dor1.dor";
  static constexpr Clock::Ms kTakeMs = 3000;  // more than a take's flight into the bar

  void play() {
    toLevelSelect();
    openLevel(1);
    ASSERT_TRUE(click("red.level.play_btn"));
    ASSERT_EQ(level()->currentLabel(), "main");
  }
  static std::string spot(int k) { return std::string(kHub) + ".m" + std::to_string(k); }
  static std::string zoom(int k) { return spot(k) + ".zoom"; }
  static std::string back() { return std::string(kWrapper) + ".Down_btn"; }
  static std::string icon(int item) { return "red.level.pannals.content.md" + std::to_string(item); }

  // Taps a spot and waits out its opening.
  bool open(int k) {
    if (!click(spot(k))) return false;
    advanceFrames(1);
    return true;
  }
  bool closeZoom() { return click(back()); }
  // A test setting: the item in the bar, as if it had been won.
  void give(int item) {
    level()->subtakeInv(item);
    advanceMs(kTakeMs);
  }
  bool select(int item) { return press(icon(item)); }
  bool arrowsShown() const {
    return find("red.level.Left_btn")->visible && find("red.level.Right_btn")->visible;
  }
  // Into the next scene and back, as a player walks.
  void leaveAndComeBack() {
    ASSERT_TRUE(click("red.level.Left_btn"));
    ASSERT_EQ(level()->currentLabel(), "f1");
    ASSERT_TRUE(click("red.level.Left_btn"));
    ASSERT_EQ(level()->currentLabel(), "main");
  }
  // The same walk with a spot open: the arrows are hidden, so the walk is the level's own.
  void leaveAndComeBackWithSpotOpen() {
    level()->gotoAndStop("f1");
    level()->gotoAndStop("main");
  }
  // Opened fades and played stretches end within this.
  void settle() { advanceMs(500); }
};

}  // namespace vel::test
