#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "display/stage.h"
#include "engine/inventory/held_list.h"
#include "engine/level_document.h"
#include "engine/state/my_var1.h"
#include "engine/state/my_var2.h"
#include "engine/state/my_var3.h"
#include "shell/shell_driver.h"

namespace vel::test {

// The words every level's tests play in: level N opened from the level
// select, a hub's spots opened and closed by its back button, items given,
// selected, used and taken as a player does, and a game saved and resumed
// through the real store. Hub K stands in wrapper `dorK`.
template <int Level>
class LevelDriver : public ShellDriver {
 public:
  using ShellDriver::ShellDriver;
  static constexpr Clock::Ms kTakeMs = 3000;  // more than a take's flight into the bar

  // A new game on the level's first scene.
  void play() {
    toLevelSelect();
    openLevel(Level);
    ASSERT_TRUE(click("red.level.play_btn"));
    ASSERT_EQ(level()->currentLabel(), "main");
  }

  static std::string wrapper(int hub) { return "red.level.dor" + std::to_string(hub); }
  static std::string hubPath(int hub) { return wrapper(hub) + ".dor"; }
  // The spot's clip m<k>: frame 1 in the scene, frame 2 open.
  static std::string spot(int hub, int k) { return hubPath(hub) + ".m" + std::to_string(k); }
  static std::string back(int hub) { return wrapper(hub) + ".Down_btn"; }
  static std::string icon(int item) { return "red.level.pannals.content.md" + std::to_string(item); }

  // Taps a spot of the hub shown and waits out its opening (level 3 opens a
  // spot from its hotspot d<k>, at once).
  bool openSpot(int hub, int k) {
    if (Level == 3) return click(hubPath(hub) + ".d" + std::to_string(k));
    if (!click(spot(hub, k))) return false;
    advanceFrames(1);
    return true;
  }
  bool closeSpot(int hub) { return click(back(hub)); }
  bool backShown(int hub) const { return find(back(hub))->visible; }
  bool arrowsShown() const {
    return find("red.level.Left_btn")->visible && find("red.level.Right_btn")->visible;
  }

  // A test setting: the item in the bar, as if it had been won.
  void give(int item) {
    level()->subtakeInv(item);
    advanceMs(kTakeMs);
  }
  bool select(int item) { return press(icon(item)); }
  // Gives the item, selects it and taps the part: an item use as a player makes it.
  bool use(int item, const std::string& part) {
    give(item);
    return select(item) && click(part);
  }
  // Presses a pick-up and waits out its flight into the bar.
  bool take(const std::string& path) {
    if (!press(path)) return false;
    advanceMs(kTakeMs);
    return true;
  }
  bool holds(int item) const {
    if (Level == 3) return HeldList(MyVar3::array).indexOf(item) >= 0;
    const auto& held = level()->array;
    return std::find(held.begin(), held.end(), item) != held.end();
  }

  int frameOf(const std::string& path) const { return clip(path)->currentFrame(); }
  bool inputOn() const { return level()->mouseEnabled && level()->mouseChildren; }

  // Home, yes (the level saves), and the saved game resumed with the statics
  // wiped first, so that what shows comes from the save.
  void saveAndResume() {
    const std::string scene = level()->currentLabel();
    Event tap = anEvent();
    shell().hmeyes_Fun(tap);
    ASSERT_EQ(level(), nullptr);
    resetStatics();
    openLevel(Level);
    ASSERT_TRUE(click("red.level.loadbtn"));
    ASSERT_EQ(level()->currentLabel(), scene);
  }

 private:
  static void resetStatics() {
    if constexpr (Level == 1) MyVar1::reset_fun();
    if constexpr (Level == 2) MyVar2::reset_fun();
    if constexpr (Level == 3) MyVar3::reset_fun();
  }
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
