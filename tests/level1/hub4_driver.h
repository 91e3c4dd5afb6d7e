#pragma once

#include <gtest/gtest.h>

#include <string>

#include "hub1_driver.h"

namespace vel::test {

// Level 1 played on its fourth scene, "f3", where hub 4 stands.
class Hub4Driver : public Hub1Driver {
 public:
  static constexpr const char* kWrapper = "red.level.dor4";
  static constexpr const char* kHub = "red.level.dor4.dor";
  enum Spot { kBlade = 1, kKnife = 2, kCutter = 3, kDials = 4, kLight = 5 };

  // A new game, walked from the first scene to the fourth.
  void play() {
    Hub1Driver::play();
    ASSERT_TRUE(click("red.level.Left_btn"));
    ASSERT_TRUE(click("red.level.Right_btn"));
    ASSERT_TRUE(click("red.level.Right_btn"));
    ASSERT_EQ(level()->currentLabel(), "f3");
  }
  static std::string spot(int k) { return LevelDriver::spot(4, k); }
  static std::string zoom(int k) { return spot(k) + ".zoom"; }
  static std::string in(int k, const std::string& part) { return zoom(k) + "." + part; }
  static std::string back() { return LevelDriver::back(4); }

  bool open(int k) { return openSpot(4, k); }
  bool closeZoom() { return closeSpot(4); }
  void leaveAndComeBack() {
    ASSERT_TRUE(click("red.level.Left_btn"));
    ASSERT_EQ(level()->currentLabel(), "f2");
    ASSERT_TRUE(click("red.level.Right_btn"));
    ASSERT_EQ(level()->currentLabel(), "f3");
  }
  // A resume or a walk with the spot still open, by the level's own moves.
  void leaveAndComeBackWithSpotOpen() {
    level()->gotoAndStop("f2");
    level()->gotoAndStop("f3");
  }
};

}  // namespace vel::test
