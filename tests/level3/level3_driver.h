#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/inventory/held_list.h"
#include "engine/state/my_var3.h"
#include "shell/shell_driver.h"

namespace vel::test {

// Level 3 played from its first scene, with its scenes reached by the arrows.
class Level3Driver : public ShellDriver {
 public:
  using ShellDriver::ShellDriver;
  static constexpr Clock::Ms kTakeMs = 3000;  // more than a take's flight into the bar
  static constexpr const char* kScenes[] = {"main", "f1", "f2", "f3", "f4", "f5"};

  void play() {
    toLevelSelect();
    openLevel(3);
    ASSERT_TRUE(click("red.level.play_btn"));
    ASSERT_EQ(level()->currentLabel(), "main");
  }
  // Scene k (1 to 6) holds hub k; level 3's arrows act on the press.
  void walkTo(int scene) {
    int at = shownScene();
    while (at != scene) {
      ASSERT_TRUE(press(at < scene ? "red.level.Right_btn" : "red.level.Left_btn")) << "from scene " << at;
      ASSERT_NE(shownScene(), at);
      at = shownScene();
    }
  }
  int shownScene() const {
    for (int k = 0; k < 6; ++k) {
      if (level()->currentLabel() == kScenes[k]) return k + 1;
    }
    return 0;
  }
  // Out of the scene and back in, as the level itself goes (the arrows may be hidden).
  void reenter() {
    const std::string here = level()->currentLabel();
    level()->gotoAndStop(here == "main" ? "f1" : "main");
    level()->gotoAndStop(here);
  }

  static std::string wrapper(int hub) { return "red.level.dor" + std::to_string(hub); }
  static std::string hub(int k) { return wrapper(k) + ".dor"; }
  static std::string hotspot(int k, int spot) { return hub(k) + ".d" + std::to_string(spot); }
  static std::string zoom(int k, int spot) { return hub(k) + ".m" + std::to_string(spot); }
  static std::string back(int k) { return wrapper(k) + ".Down_btn"; }
  static std::string icon(int item) { return "red.level.pannals.content.md" + std::to_string(item); }

  bool open(int k, int spot) { return click(hotspot(k, spot)); }
  bool closeZoom(int k) { return click(back(k)); }
  int zoomFrame(int k, int spot) const { return clip(zoom(k, spot))->currentFrame(); }
  bool arrowsShown() const {
    return find("red.level.Left_btn")->visible && find("red.level.Right_btn")->visible;
  }
  bool arrowsHidden() const {
    return !find("red.level.Left_btn")->visible && !find("red.level.Right_btn")->visible;
  }
  bool backShown(int k) const { return find(back(k))->visible; }
  bool inputOn() const { return level()->mouseEnabled; }

  // A test setting: the item in the bar, as if it had been won.
  void give(int item) {
    level()->subtakeInv(item);
    advanceMs(kTakeMs);
  }
  bool select(int item) { return press(icon(item)); }
  // Level 3 keeps the held items in its store.
  static bool holds(int item) { return HeldList(MyVar3::array).indexOf(item) >= 0; }

  // Home, yes (the level saves), and the saved game resumed with the statics
  // wiped first, so that what shows comes from the save.
  void saveAndResume() {
    const std::string scene = level()->currentLabel();
    Event tap = anEvent();
    shell().hmeyes_Fun(tap);
    ASSERT_EQ(level(), nullptr);
    MyVar3::reset_fun();
    openLevel(3);
    ASSERT_TRUE(click("red.level.loadbtn"));
    ASSERT_EQ(level()->currentLabel(), scene);
  }
};

}  // namespace vel::test
