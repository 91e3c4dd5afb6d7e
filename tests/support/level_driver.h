#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "display/stage.h"
#include "engine/inventory/held_list.h"
#include "engine/level_document.h"
#include "levels/level1/my_var1.h"
#include "levels/level2/my_var2.h"
#include "levels/level3/my_var3.h"
#include "shell/shell_driver.h"

namespace vel::test {

// The words every level's tests play in: level N opened from the level
// select, its scenes walked by the arrows, a hub's spots opened and closed by
// its back button, items given, selected, used and taken as a player does,
// and a game saved and resumed through the real store. Hub K stands in
// wrapper `dorK`. Walkthroughs add their steps in support/walkthrough.h.
template <int Level>
class LevelDriver : public ShellDriver {
 public:
  using ShellDriver::ShellDriver;
  static constexpr Clock::Ms kTakeMs = 3000;  // more than a take's flight into the bar
  static constexpr Clock::Ms kPageMs = 1100;  // more than a turn of level 2's bar
  static constexpr Clock::Ms kExitDialogMs = 834;  // the back key's interstitial wait, then the dialog
  static constexpr const char* kScenes[6] = {"main", "f1", "f2", "f3", "f4", "f5"};  // hub K on scene K - 1

  // A new game on the level's first scene.
  void play() {
    toLevelSelect();
    ASSERT_NO_FATAL_FAILURE(openLevel(Level));
    ASSERT_TRUE(tapOn("red.level.play_btn")) << "the play button";
    ASSERT_EQ(level()->currentLabel(), "main");
  }

  static std::string wrapper(int hub) { return "red.level.dor" + std::to_string(hub); }
  static std::string hubPath(int hub) { return wrapper(hub) + ".dor"; }
  // The spot's clip m<k>: frame 1 in the scene, frame 2 open.
  static std::string spot(int hub, int k) { return hubPath(hub) + ".m" + std::to_string(k); }
  // The clip whose frame is the close-up's: the spot's zoom child (level 3's spot is its own zoom).
  static std::string zoom(int hub, int k) { return Level == 3 ? spot(hub, k) : spot(hub, k) + ".zoom"; }
  // A part of the close-up shown in the spot, and a part of the spot's own clip.
  static std::string in(int hub, int k, const std::string& part) { return spot(hub, k) + ".zoom." + part; }
  static std::string on(int hub, int k, const std::string& part) { return spot(hub, k) + "." + part; }
  // A pick-up lying in the hub's scene (level 3's pick-up is the clip's pt1).
  static std::string lying(int hub, const std::string& name) {
    return hubPath(hub) + "." + name + (Level == 3 ? ".pt1" : "");
  }
  static std::string back(int hub) { return wrapper(hub) + ".Down_btn"; }
  static std::string icon(int item) { return "red.level.pannals.content.md" + std::to_string(item); }
  static std::string inPanel(const std::string& part) { return "red.level.panel.content." + part; }

  // The hub whose scene shows (0 on none).
  int hubShown() const {
    for (int k = 1; k <= 6; ++k) {
      if (level()->currentLabel() == kScenes[k - 1]) return k;
    }
    return 0;
  }
  // By the arrows, one scene a step. Levels 1 and 2 leave their first scene
  // by the left arrow to the second; otherwise the right arrow goes on and
  // the left one back. Level 3's arrows act on the press.
  void walkTo(int hub) {
    for (int guard = 0; guard < 6 && hubShown() != hub; ++guard) {
      const int here = hubShown();
      ASSERT_GT(here, 0) << "on no scene of a hub";
      const bool onwards = hub > here;
      const char* arrow = onwards && (Level == 3 || here > 1) ? "red.level.Right_btn" : "red.level.Left_btn";
      ASSERT_TRUE(Level == 3 ? pressOn(arrow) : tapOn(arrow)) << arrow << " on " << kScenes[here - 1];
      ASSERT_EQ(hubShown(), onwards ? here + 1 : here - 1) << arrow << " on " << kScenes[here - 1];
    }
    ASSERT_EQ(level()->currentLabel(), kScenes[hub - 1]) << "walking to hub " << hub;
  }

  // Taps a spot of the hub shown and waits out its opening (level 3 opens a
  // spot from its hotspot d<k>, at once).
  bool openSpot(int hub, int k) {
    if (Level == 3) return tapOn(hubPath(hub) + ".d" + std::to_string(k));
    if (!tapOn(spot(hub, k))) return false;
    advanceFrames(1);
    return true;
  }
  bool closeSpot(int hub) { return tapOn(back(hub)); }
  // The open spot's number, 0 with none open.
  static int openSpotNumber() {
    if constexpr (Level == 1) return MyVar1::TopCount;
    if constexpr (Level == 2) return MyVar2::TopCount;
    return MyVar3::TopCount;
  }
  // The spot shows its close-up: level 3's spot stands on its close-up frame;
  // in levels 1 and 2 the hub holds the spot's number, and level 1's spots show
  // their zoom clip (some of level 2's show their parts on the spot itself).
  bool spotOpen(int hub, int k) const {
    if (Level == 3) return frameOf(zoom(hub, k)) == 2;
    return openSpotNumber() == k && (Level == 2 || exists(zoom(hub, k)));
  }
  bool backShown(int hub) const { return find(back(hub))->visible; }
  bool arrowsShown() const {
    return find("red.level.Left_btn")->visible && find("red.level.Right_btn")->visible;
  }

  // A test setting: the item in the bar, as if it had been won.
  void give(int item) {
    level()->subtakeInv(item);
    advanceMs(kTakeMs);
  }
  bool select(int item) { return showInBar(item) && press(icon(item)); }
  // Level 2's bar shows one page of its icons: a player turns to the icon's
  // page first (each turn clears the selection and takes a second). Elsewhere,
  // and for an icon on no slot, nothing to do.
  bool showInBar(int item) {
    if constexpr (Level == 2) {
      for (int turn = 0; turn < 12 && !reachable(icon(item)); ++turn) {
        const DisplayObject* shown = find(icon(item));
        const DisplayObject* window = find("red.level.pannals.window");
        if (!shown || !window || !shown->onStage()) return false;
        const Rect at = shown->getBounds(nullptr), through = window->getBounds(nullptr);
        if (at.x < through.x || at.right() > through.right()) return false;
        const bool later = at.y > through.y;
        if (!(later ? press("red.level.pannals.Up_Arr") : click("red.level.pannals.Down_Arr"))) return false;
        advanceMs(kPageMs);
      }
    }
    return reachable(icon(item));
  }
  // Gives the item, selects it and taps the part: an item use as a player makes it.
  bool use(int item, const std::string& part) {
    give(item);
    return select(item) && click(part);
  }
  // Presses a pick-up and waits out its flight into the bar.
  bool take(const std::string& path) {
    if (!pressOn(path)) return false;
    advanceMs(kTakeMs);
    return true;
  }
  bool holds(int item) const {
    if (Level == 3) return HeldList(MyVar3::array).indexOf(item) >= 0;
    const auto& held = level()->array;
    return std::find(held.begin(), held.end(), item) != held.end();
  }

  int frameOf(const std::string& path) const { return clip(path)->currentFrame(); }
  // Plays on, frame by frame, until the level shows its end page or `frames`
  // have gone; gives the score of the last frame before the page.
  int playToEndPage(int frames) {
    int score = 0;
    for (int frame = 0; frame < frames && level()->currentLabel() != "finalpages"; ++frame) {
      score = level()->score;
      advanceFrames(1);
    }
    return score;
  }
  bool inputOn() const { return level()->mouseEnabled && level()->mouseChildren; }

  // The ways a level saves as the player leaves it. Home, yes: the level
  // saves and the shell drops it.
  void saveFromHome() {
    ASSERT_TRUE(tapOn("red.level.hm_btn")) << "the home button";
    ASSERT_TRUE(tapOn("HomeMc.hmeyes_Btn")) << "home, yes";
    ASSERT_EQ(level(), nullptr);
  }
  // The back key, the exit dialog's yes: the level saves and the app quits.
  void saveAndQuit() {
    pressKey(DeviceKey::Back);
    advanceMs(kExitDialogMs);
    ASSERT_TRUE(tapOn("ext_level.exYes")) << "the exit dialog's yes";
    ASSERT_TRUE(device().quitRequested());
  }
  // From the level select: the level's start page offers the saved game and
  // its resume button goes back to it (on `scene`, when one is named).
  void resume(const std::string& scene = "") {
    ASSERT_NO_FATAL_FAILURE(openLevel(Level));
    ASSERT_EQ(frameOf("red.level.loadbtn"), 1) << "the start page offers the saved game";
    ASSERT_TRUE(tapOn("red.level.loadbtn")) << "the resume button";
    if (!scene.empty()) { ASSERT_EQ(level()->currentLabel(), scene) << "back on the scene last entered"; }
  }
  // The same from a fresh app start.
  void resumeAfterRestart(const std::string& scene = "") {
    ASSERT_NO_FATAL_FAILURE(toLevelSelect());
    resume(scene);
  }
  // A save as home, yes makes it, at any moment (also while the level takes
  // no taps), and the saved game resumed with the statics wiped first, so
  // that what shows comes from the save.
  void saveAndResume() {
    const std::string scene = level()->currentLabel();
    Event tap = anEvent();
    shell().hmeyes_Fun(tap);
    ASSERT_EQ(level(), nullptr);
    resetStatics();
    resume(scene);
  }

 private:
  static void resetStatics() {
    if constexpr (Level == 1) MyVar1::reset_fun();
    if constexpr (Level == 2) MyVar2::reset_fun();
    if constexpr (Level == 3) MyVar3::reset_fun();
  }
};

// The top of the level's shared buttons along the stage's foot.
constexpr double kSharedButtonsTop = 428;

// On the stage (above `bottom`), clear of the inventory bar, big enough for a finger and uncovered.
inline ::testing::AssertionResult tappable(const GameDriver& game, const std::string& path,
                                           double bottom = Stage::kHeight) {
  constexpr double kFinger = 40, kBarRight = 140;
  const DisplayObject* control = game.find(path);
  if (!control) return ::testing::AssertionFailure() << path << " is missing";
  const Rect box = control->getBounds(nullptr);
  if (box.x < kBarRight || box.y < 0 || box.right() > Stage::kWidth || box.bottom() > Stage::kHeight) {
    return ::testing::AssertionFailure() << path << " lies off the stage or over the bar";
  }
  if (box.bottom() > bottom) return ::testing::AssertionFailure() << path << " reaches below " << bottom;
  if (std::min(box.width, box.height) < kFinger) return ::testing::AssertionFailure() << path << " is too small";
  if (!game.reachable(path)) return ::testing::AssertionFailure() << path << " cannot be reached";
  return ::testing::AssertionSuccess();
}

}  // namespace vel::test
