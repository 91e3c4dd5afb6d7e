// What drawn art costs: level 1's first scene (its room, the hub's spots, the
// inventory bar, the arrows) drawn by the app's renderer in SDL's software
// renderer, with the content's SVG art and, in the same run, with the art left
// out (the boxes and labels every prop was drawn as before). "First frame" is a
// new renderer's first draw: every picture parsed and rasterised, every text
// rendered; "frame" is a draw once everything is cached.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "app/font_cache.h"
#include "app/stage_renderer.h"
#include "content/symbol_library.h"
#include "display/clip.h"
#include "display/stage.h"

namespace {

using namespace vel;

void forEach(DisplayObject& object, const std::function<void(DisplayObject&)>& visit) {
  visit(object);
  if (Container* c = object.asContainer()) {
    for (const auto& child : c->children()) forEach(*child, visit);
  }
}

// The scene as plain clips: the content's looks without the game's behaviours.
std::shared_ptr<Stage> sceneOne(const SymbolLibrary& library, bool withArt) {
  auto stage = std::make_shared<Stage>();
  auto room = std::make_shared<Container>();
  room->look = library.timeline("Velloran1")->lookAt(4);  // the document's frame of scene 1
  stage->addChild(room);
  for (const char* symbol : {"L1SceneWrapper1", "L1Bar", "LevelArrowLeft", "LevelClock"}) {
    auto clip = library.create(symbol);
    if (!clip) throw std::runtime_error(std::string("no symbol ") + symbol);
    stage->addChild(clip);
  }
  if (!withArt) forEach(*stage, [](DisplayObject& o) { o.look.art.clear(); });
  return stage;
}

struct Target {
  Target() {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) throw std::runtime_error(SDL_GetError());
  }
  ~Target() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
  }
  void draw(StageRenderer& stageRenderer, const Stage& stage) {
    stageRenderer.render(stage, Matrix{});
    SDL_RenderFlush(renderer);
  }
  SDL_Surface* surface;
  SDL_Renderer* renderer;
};

const SymbolLibrary& library() {
  static SymbolLibrary lib = [] {
    SymbolLibrary l;
    LoadResult result = l.loadDirectory(VELLORAN_ASSETS_DIR);
    if (!result.ok()) throw std::runtime_error(result.text());
    return l;
  }();
  return lib;
}

void BM_SceneFirstFrame(benchmark::State& state) {
  Target target;
  auto stage = sceneOne(library(), state.range(0) != 0);
  FontCache fonts;
  for (auto _ : state) {
    StageRenderer stageRenderer(target.renderer, fonts);
    target.draw(stageRenderer, *stage);
  }
}
BENCHMARK(BM_SceneFirstFrame)->ArgName("art")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SceneFrame(benchmark::State& state) {
  Target target;
  auto stage = sceneOne(library(), state.range(0) != 0);
  FontCache fonts;
  StageRenderer stageRenderer(target.renderer, fonts);
  target.draw(stageRenderer, *stage);
  for (auto _ : state) target.draw(stageRenderer, *stage);
}
BENCHMARK(BM_SceneFrame)->ArgName("art")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
