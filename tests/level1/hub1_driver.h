#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/level_driver.h"

namespace vel::test {

// Level 1 played from its first scene, hub 1, through the whole game.
class Hub1Driver : public LevelDriver<1> {
 public:
  static constexpr const char* kWrapper = "red.level.dor1";
  static constexpr const char* kHub = "red.level.dor1.dor";

  static std::string spot(int k) { return LevelDriver::spot(1, k); }
  static std::string zoom(int k) { return spot(k) + ".zoom"; }
  static std::string back() { return LevelDriver::back(1); }

  bool open(int k) { return openSpot(1, k); }
  bool closeZoom() { return closeSpot(1); }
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
