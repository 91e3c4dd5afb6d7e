#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/current_library.h"
#include "content/symbol_library.h"
#include "game/game_content.h"
#include "display/stage.h"
#include "runtime/clock.h"
#include "runtime/frame_loop.h"
#include "runtime/scheduler.h"
#include "runtime/services.h"
#include "runtime/tweens.h"

namespace vel {

// The composition root: time, tweens, the stage, the content library and the
// shell's root document, with the services installed for the game's life.
// The app and the test driver both build the game through it. The library is
// the process's shared one (see sharedGameContent): building a second Game
// reads no content again.
class Game {
 public:
  Game(Platform platform, const std::filesystem::path& assetsDirectory);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // False when a content file failed to load; the messages say why.
  bool loaded() const { return content_->loadErrors.empty(); }
  const std::vector<std::string>& loadErrors() const { return content_->loadErrors; }

  // Creates the shell's root document and puts it on the stage (its first
  // page script runs). Separate from construction so a front end can install
  // its text metrics and renderer first.
  void start();

  // The app is ending by the front end's hand (its window closed, a stop
  // signal): the held level is saved as the game's own ways out save it.
  void saveBeforeQuit();

  Stage& stage() { return *stage_; }
  FrameLoop& frameLoop() { return frameLoop_; }
  Clock& clock() { return clock_; }
  Scheduler& scheduler() { return scheduler_; }
  Tweens& tweens() { return tweens_; }
  const SymbolLibrary& library() const { return content_->library; }
  // The shell's root document (nullptr before start()).
  Clip* rootDocument() const { return root_; }

 private:
  // Declaration order is destruction order reversed: the stage and its tree go
  // before the services, scheduler and tweens that their timers and tweens use.
  Clock clock_;
  Scheduler scheduler_;
  Tweens tweens_;
  Services services_;
  ServicesScope servicesScope_;
  StoreFactory* previousLevelStores_;
  std::shared_ptr<const GameContent> content_;
  LibraryScope libraryScope_;
  std::shared_ptr<Stage> stage_;
  FrameLoop frameLoop_;
  Clip* root_ = nullptr;
};

}  // namespace vel
