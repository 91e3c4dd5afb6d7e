#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "display/stage.h"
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
  static std::string spot(int k) { return std::string(kHub) + ".m" + std::to_string(k); }
  static std::string zoom(int k) { return spot(k) + ".zoom"; }
  static std::string in(int k, const std::string& part) { return zoom(k) + "." + part; }
  static std::string back() { return std::string(kWrapper) + ".Down_btn"; }

  bool open(int k) {
    if (!click(spot(k))) return false;
    advanceFrames(1);
    return true;
  }
  bool closeZoom() { return click(back()); }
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
  int frameOf(const std::string& path) const { return clip(path)->currentFrame(); }
  bool inputOn() const { return level()->mouseEnabled && level()->mouseChildren; }
  bool held(int item) const {
    const auto& a = level()->array;
    return std::find(a.begin(), a.end(), item) != a.end();
  }
};

// On the stage, clear of the inventory bar, big enough for a finger and uncovered.
inline ::testing::AssertionResult tappableOnHub4(const GameDriver& game, const std::string& path) {
  constexpr double kFinger = 40, kBarRight = 140;
  const DisplayObject* control = game.find(path);
  if (!control) return ::testing::AssertionFailure() << path << " is missing";
  const Rect box = control->getBounds(nullptr);
  if (box.x < kBarRight || box.y < 0 || box.right() > Stage::kWidth || box.bottom() > Stage::kHeight) {
    return ::testing::AssertionFailure() << path << " lies off the stage or over the bar";
  }
  if (std::min(box.width, box.height) < kFinger) return ::testing::AssertionFailure() << path << " is too small";
  if (!game.reachable(path)) return ::testing::AssertionFailure() << path << " cannot be reached";
  return ::testing::AssertionSuccess();
}

}  // namespace vel::test
