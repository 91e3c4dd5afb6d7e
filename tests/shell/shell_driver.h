#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/level_document.h"
#include "shell/ads.h"
#include "support/game_driver.h"

namespace vel::test {

// The game from its start, with the shell's pages reached as a player reaches them.
class ShellDriver : public GameDriver {
 public:
  using GameDriver::GameDriver;

  // A little past the splash's end: a second of waiting, then its frames at 30 a second.
  static constexpr Clock::Ms kSplashMs = 6800;

  Ads& shell() const { return *dynamic_cast<Ads*>(root()); }
  int page() const { return root()->currentFrame(); }
  LevelDocument* level() const { return shell().currentLevel(); }

  void toTitle() {
    advanceMs(kSplashMs);
    ASSERT_EQ(page(), 2);
  }
  void toLevelSelect() {
    toTitle();
    ASSERT_TRUE(press("play_btn"));
    ASSERT_TRUE(press("next_btns"));
    ASSERT_EQ(page(), 4);
  }
  // Opens a level from the level select and waits out the input block.
  void openLevel(int number) {
    ASSERT_TRUE(tapOn("lmc.m" + std::to_string(number))) << "level " << number << " on the level select";
    advanceMs(Ads::kInputBlockMs + 34);
    ASSERT_NE(level(), nullptr);
  }
};

inline Event anEvent() { return Event{}; }

}  // namespace vel::test
