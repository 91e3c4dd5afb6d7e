#pragma once

#include <algorithm>
#include <string>

#include "display/stage.h"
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
  static std::string spot(int k) { return std::string(kHub) + ".m" + std::to_string(k); }
  static std::string zoom(int k) { return spot(k) + ".zoom"; }
  static std::string in(int k, const std::string& part) { return zoom(k) + "." + part; }
  static std::string lying(const std::string& pickup) { return std::string(kHub) + "." + pickup; }
  static std::string back() { return std::string(kWrapper) + ".Down_btn"; }

  bool open(int k) {
    if (!click(spot(k))) return false;
    advanceFrames(1);
    return true;
  }
  bool closeZoom() { return click(back()); }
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
  // Home, yes (the level saves), and the saved game resumed with the statics
  // wiped first, so that what shows comes from the save.
  void saveAndResume() {
    Event tap = anEvent();
    shell().hmeyes_Fun(tap);
    ASSERT_EQ(level(), nullptr);
    MyVar1::reset_fun();
    openLevel(1);
    ASSERT_TRUE(click("red.level.loadbtn"));
    ASSERT_EQ(level()->currentLabel(), "f2");
  }
  // Gives the item, selects it and taps the part: an item use as a player makes it.
  bool use(int item, const std::string& part) {
    give(item);
    return select(item) && click(part);
  }
  int frameOf(const std::string& path) const { return clip(path)->currentFrame(); }
  bool inputOn() const { return level()->mouseEnabled && level()->mouseChildren; }
};

// On the stage, clear of the inventory bar, big enough for a finger and uncovered.
inline ::testing::AssertionResult tappable(const GameDriver& game, const std::string& path) {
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
