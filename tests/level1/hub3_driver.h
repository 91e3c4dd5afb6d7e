#pragma once

#include <string>

#include "hub1_driver.h"

namespace vel::test {

// Level 1 played on its third scene, "f2", where hub 3 stands.
class Hub3Driver : public Hub1Driver {
 public:
  static constexpr const char* kWrapper = "red.level.dor3";
  static constexpr const char* kHub = "red.level.dor3.dor";

  // A new game, walked from the first scene to the third.
  void play() {
    Hub1Driver::play();
    ASSERT_TRUE(click("red.level.Left_btn"));
    ASSERT_TRUE(click("red.level.Right_btn"));
    ASSERT_EQ(level()->currentLabel(), "f2");
  }
  static std::string spot(int k) { return LevelDriver::spot(3, k); }
  static std::string zoom(int k) { return spot(k) + ".zoom"; }
  static std::string in(int k, const std::string& part) { return zoom(k) + "." + part; }
  static std::string lying(const std::string& pickup) { return std::string(kHub) + "." + pickup; }
  static std::string back() { return LevelDriver::back(3); }

  bool open(int k) { return openSpot(3, k); }
  bool closeZoom() { return closeSpot(3); }
  // Out to the second scene and back, as a player walks.
  void leaveAndComeBack() {
    ASSERT_TRUE(click("red.level.Left_btn"));
    ASSERT_EQ(level()->currentLabel(), "f1");
    ASSERT_TRUE(click("red.level.Right_btn"));
    ASSERT_EQ(level()->currentLabel(), "f2");
  }
  // The same walk with a spot open, by the level's own moves.
  void leaveAndComeBackWithSpotOpen() {
    level()->gotoAndStop("f1");
    level()->gotoAndStop("f2");
  }
};

}  // namespace vel::test
