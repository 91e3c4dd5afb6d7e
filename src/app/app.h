#pragma once

#include <filesystem>
#include <memory>

#include "app/event_router.h"
#include "app/font_cache.h"
#include "app/hand_cursor.h"
#include "app/deferred_sound.h"
#include "app/sdl_device.h"
#include "app/sdl_links.h"
#include "app/resize_settle.h"
#include "app/sdl_session.h"
#include "app/stage_renderer.h"
#include "app/stage_view.h"
#include "game/game.h"
#include "runtime/ads.h"
#include "runtime/posix_network.h"
#include "runtime/store_directory.h"

namespace vel {

// The desktop app: a resizable window showing the stretched stage, the game's
// services on SDL, and the main loop that drives the frame tick.
class App {
 public:
  // Throws std::runtime_error when the window, renderer, font or content
  // cannot be had.
  App();
  ~App();

  // Runs until the window closes, the game quits, a quit signal arrives, an X
  // error or an exception ends the loop; saves the level held, flushes every
  // store and returns the exit code: 1 after an error, which it names on stderr.
  int run();

  // The game the window shows; the front end's tests play it directly.
  Game& game() { return *game_; }

 private:
  void resizeView();
  // Pictures are rasterised for the window's new size once it has settled.
  void holdPicturesWhileResizing();
  void settleResize();
  void render();
  bool shouldQuit() const;
  void loop();
  void keepTheHeldLevel();

  // First: without its assets the game does not open a window at all.
  std::filesystem::path assets_;
  SdlSession session_;
  // Opened on a worker from the start, while the window opens and the content loads.
  DeferredSound sound_;
  WindowHandle window_;
  RendererHandle renderer_;
  std::shared_ptr<FontCache> fonts_;
  std::unique_ptr<StageRenderer> stageRenderer_;
  StageView view_;
  RedrawGate redraw_;
  ResizeSettle resizeSettle_;
  // Set by VELLORAN_FULL_REDRAW, for benchmarks: draw every frame, changed or not.
  bool fullRedraw_ = false;

  SdlLinks links_;
  PosixNetwork network_;
  DesktopAds ads_;
  SdlDevice device_;
  StoreDirectory stores_;

  // After the services: the game may still use them while it is torn down.
  std::unique_ptr<Game> game_;
  std::unique_ptr<EventRouter> router_;
  HandCursor cursor_;
};

}  // namespace vel
