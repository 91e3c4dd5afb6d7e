#pragma once

// The real app's game played into level 1 as a finger would, for the tests of
// the app's ways out.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "game/game.h"
#include "runtime/store_directory.h"
#include "support/game_driver.h"

namespace vel {

// Plays the app's game as a finger would, through its stage.
class Finger {
 public:
  explicit Finger(Game& game) : game_(game) {}
  bool press(const std::string& path) { return at(path, true, false); }
  bool click(const std::string& path) { return at(path, true, true); }
  void wait(Clock::Ms ms) { game_.frameLoop().runFor(ms); }
  Clip* level() const { return dynamic_cast<Clip*>(test::findByPath(game_.rootDocument(), "red.level")); }

 private:
  bool at(const std::string& path, bool down, bool up) {
    auto p = test::tapPointOn(game_.stage(), test::findByPath(game_.rootDocument(), path));
    if (!p) return false;
    if (down) game_.stage().pointerDown(p->x, p->y);
    if (up) game_.stage().pointerUp(p->x, p->y);
    return true;
  }
  Game& game_;
};

// Level 1 begun: the spoon taken and one scene on, a few seconds into the run.
inline void playIntoLevelOne(Finger& finger) {
  finger.wait(6800);  // the splash
  ASSERT_TRUE(finger.press("play_btn"));
  ASSERT_TRUE(finger.press("next_btns"));
  ASSERT_TRUE(finger.click("lmc.m1"));
  finger.wait(200);
  ASSERT_TRUE(finger.click("red.level.play_btn"));
  ASSERT_TRUE(finger.press("red.level.dor1.dor.spoon"));
  finger.wait(3000);
  ASSERT_TRUE(finger.click("red.level.Left_btn"));
  ASSERT_EQ(finger.level()->currentLabel(), "f1");
  finger.wait(2000);
}

// What the save of that level, as it stood, holds on disk.
inline void expectLevelOneSaved(const std::filesystem::path& data) {
  StoreDirectory disk(data);
  Store& saved = disk.open("VelLoran1");
  EXPECT_EQ(saved.get("lastFrame"), Value(std::int64_t{5}));
  EXPECT_EQ(saved.get("spoon_taken"), Value(true));
  EXPECT_EQ(saved.get("array"), Value(List{std::int64_t{3}}));
  std::optional<Value> count = saved.get("timeCnt");
  ASSERT_TRUE(count && std::holds_alternative<double>(*count));
  EXPECT_GT(std::get<double>(*count), 0);
  EXPECT_LT(std::get<double>(*count), 480) << "the count as it stood";
}

}  // namespace vel
