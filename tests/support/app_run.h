#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/memory_store.h"

namespace vel::test {

// The game across app restarts: each new app (a new driver, its statics back
// to their start values as in a new process) starts on the stores the last
// one saved to.
template <class Driver>
class AppRun {
 public:
  AppRun() : game_(std::make_unique<Driver>(&stores_)) {}

  Driver& game() { return *game_; }
  Driver* operator->() { return game_.get(); }
  // The app ends, saving only as far as the player made it save, and a new one starts.
  void restart() {
    game_.reset();  // one app at a time
    game_ = std::make_unique<Driver>(&stores_);
  }
  // The app goes to the background (the level saves), ends, starts again and
  // the player resumes the level from its start page (on `scene`, when named).
  void restartFromBackground(const std::string& scene = "") {
    game_->deactivate();
    restart();
    game_->resumeAfterRestart(scene);
  }

 private:
  MemoryStoreFactory stores_;
  std::unique_ptr<Driver> game_;
};

}  // namespace vel::test
