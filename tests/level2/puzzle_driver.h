#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "display/stage.h"
#include "level2_driver.h"
#include "runtime/memory_store.h"
#include "shell/ads.h"

namespace vel::test {

// Level 2's puzzles as a player meets them: their controls tapped where a
// finger lands, and a real save and resume through the home dialog.
class Level2PuzzleDriver : public Level2Driver {
 public:
  using Level2Driver::Level2Driver;
  static constexpr double kFinger = 40;
  static constexpr double kBarRight = 140;

  // The home dialog's yes: the level saves and the shell drops it.
  void saveAndLeave() {
    Event tap{};
    shell().hmeyes_Fun(tap);
    ASSERT_EQ(level(), nullptr);
  }
  // From a fresh app start on the same stores: the level select, then resume.
  void resumeLevel() {
    toLevelSelect();
    openLevel(2);
    ASSERT_TRUE(click("red.level.loadbtn"));
  }
  // On the stage, clear of the inventory bar, big enough for a finger and uncovered.
  void expectTappable(const std::string& path) const {
    SCOPED_TRACE(path);
    const DisplayObject* control = find(path);
    ASSERT_NE(control, nullptr);
    Rect box = control->getBounds(nullptr);
    EXPECT_GE(box.x, kBarRight);
    EXPECT_LE(box.right(), Stage::kWidth);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.bottom(), Stage::kHeight);
    EXPECT_GE(std::min(box.width, box.height), kFinger);
    EXPECT_TRUE(reachable(path));
  }
};

}  // namespace vel::test
