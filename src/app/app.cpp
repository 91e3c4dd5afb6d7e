#include "app/app.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "app/app_paths.h"
#include "app/display_faults.h"
#include "app/quit_signal.h"
#include "app/renderer_choice.h"
#include "app/ttf_metrics.h"
#include "app/window_icon.h"
#include "runtime/trace.h"

namespace vel {
namespace {

constexpr double kTickMs = 1000.0 / FrameLoop::kFramesPerSecond;
constexpr double kNetworkProbeMs = 1000;

double nowMs() { return SDL_GetPerformanceCounter() * 1000.0 / SDL_GetPerformanceFrequency(); }

WindowHandle openWindow(const std::filesystem::path& assets) {
  SDL_Window* window =
      SDL_CreateWindow("Velloran", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(Stage::kWidth),
                       static_cast<int>(Stage::kHeight), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  setWindowIcon(window, assets / "icon" / "velloran.bmp");
  return WindowHandle(window);
}

}  // namespace

App::App()
    : assets_(assetDirectory()),
      sound_((assets_ / "sounds").string()),
      window_(openWindow(assets_)),
      renderer_(openRendererFor(window_.get(), forcedRenderer(SDL_getenv("VELLORAN_RENDERER")))),
      fonts_(std::make_shared<FontCache>()),
      stageRenderer_(std::make_unique<StageRenderer>(renderer_.get(), *fonts_)),
      stores_(dataDirectory()),
      game_(std::make_unique<Game>(Platform{sound_, stores_, links_, network_, ads_, device_}, assets_)) {
  Trace::line("app", "assets in " + assets_.string());
  Trace::line("app", "saved games in " + stores_.directory().string());
  if (!game_->loaded()) {
    std::string message = "the game's content did not load:";
    for (const std::string& error : game_->loadErrors()) message += "\n  " + error;
    throw std::runtime_error(message);
  }
  router_ = std::make_unique<EventRouter>(game_->stage(), device_, view_, redraw_);
  fullRedraw_ = SDL_getenv("VELLORAN_FULL_REDRAW") != nullptr;
  router_->onResize = [this] {
    holdPicturesWhileResizing();
    resizeView();
  };
  resizeView();
  TextField::setMetrics(std::make_shared<TtfMetrics>(fonts_));
  game_->frameLoop().setRenderer([this] { render(); });
  game_->start();
}

App::~App() {
  // The game goes first, while every service it may call is still there.
  router_.reset();
  game_.reset();
  // The installed metrics hold the fonts, which must close before SDL_ttf.
  TextField::setMetrics(nullptr);
}

void App::resizeView() {
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
  view_.resize(ww, wh, pw, ph);
}

void App::holdPicturesWhileResizing() {
  stageRenderer_->holdPictures();
  resizeSettle_.resized(nowMs());
}

void App::settleResize() {
  if (resizeSettle_.settle(nowMs())) stageRenderer_->settle();
  // Drawn until the new size's pictures are taken into use.
  if (stageRenderer_->settling()) redraw_.invalidate();
}

void App::render() {
  settleResize();
  // Nothing to see while minimised or hidden; what shows on return is drawn anew.
  if (!device_.shown()) {
    redraw_.invalidate();
    return;
  }
  if (fullRedraw_) redraw_.invalidate();
  // A still picture stays on screen as it was presented.
  if (!redraw_.update(game_->stage())) return;
  stageRenderer_->render(redraw_.shown(), view_.stageToPixels());
  SDL_RenderPresent(renderer_.get());
}

bool App::shouldQuit() const {
  return router_->closeRequested() || device_.quitRequested() || quitSignalled() || !displayFault().empty();
}

void App::keepTheHeldLevel() {
  // The game's own ways out (the exit dialog, the offline notice) saved already.
  if (!device_.quitRequested()) game_->saveBeforeQuit();
  if (!stores_.flushAll()) Trace::line("store", "some stores could not be saved");
}

int App::run() {
  watchDisplayFaults(window_.get(), [this] { keepTheHeldLevel(); });
  // Every way out below saves the level held, as the window's close does.
  std::string failure;
  try {
    loop();
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (failure.empty()) failure = displayFault();
  Trace::line("app", "quitting after " + std::to_string(game_->frameLoop().ticks()) + " frames");
  try {
    keepTheHeldLevel();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velloran: the level could not be saved: %s\n", e.what());
    return 1;
  }
  if (failure.empty()) return 0;
  std::fprintf(stderr, "velloran: %s; the level held was saved, stopping\n", failure.c_str());
  return 1;
}

void App::loop() {
  double lastTick = nowMs();
  double nextTick = lastTick;
  double nextProbe = lastTick + kNetworkProbeMs;
  while (true) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) router_->handle(event);
    if (shouldQuit()) return;

    double now = nowMs();
    if (now < nextTick) {
      SDL_Delay(static_cast<Uint32>(std::ceil(nextTick - now)));
      continue;
    }
    // Whole milliseconds; the fraction carries over to the next tick.
    auto elapsed = static_cast<Clock::Ms>(now - lastTick);
    lastTick += static_cast<double>(elapsed);
    game_->frameLoop().tick(elapsed);
    sound_.update();
    cursor_.update(game_->stage());
    // After a stall (a debugger, a suspended laptop) start a fresh rhythm
    // rather than running the missed frames back to back.
    nextTick += kTickMs;
    if (nextTick < now - kTickMs) nextTick = now + kTickMs;

    if (now >= nextProbe) {
      network_.poll();
      nextProbe = now + kNetworkProbeMs;
    }
  }
}

}  // namespace vel
