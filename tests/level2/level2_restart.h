#pragma once

#include <memory>

#include "level2_driver.h"
#include "runtime/memory_store.h"

namespace vel::test {

// Level 2 across a real save and app restart: the app goes to the background,
// which saves the level, then a new app starts on the same stores and the
// player resumes the level from its start page.
class Level2Restart {
 public:
  Level2Restart() : game_(std::make_unique<Level2Driver>(&stores_)) {}

  Level2Driver& game() { return *game_; }
  void restart() {
    game_->deactivate();
    game_.reset();  // one app at a time
    game_ = std::make_unique<Level2Driver>(&stores_);
    game_->toLevelSelect();
    game_->openLevel(2);
    ASSERT_EQ(game_->clip("red.level.loadbtn")->currentFrame(), 1) << "the start page offers the saved game";
    ASSERT_TRUE(game_->click("red.level.loadbtn"));
  }

 private:
  MemoryStoreFactory stores_;
  std::unique_ptr<Level2Driver> game_;
};

}  // namespace vel::test
