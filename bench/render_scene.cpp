// What drawn art costs: a scene of a level (its room, the hub's spots, the
// inventory bar, the arrows) drawn by the app's renderer in SDL's software
// renderer, with the content's SVG art and, in the same run, with the art left
// out (the boxes and labels every prop was drawn as before). "First frame" is a
// new renderer's first draw: every picture parsed and rasterised, every text
// rendered; "frame" is a draw once everything is cached. The arguments are the
// level, the scene (1 to 6) and whether the art is drawn.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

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
std::shared_ptr<Stage> scene(const SymbolLibrary& library, int level, int number, bool withArt) {
  const std::string l = "L" + std::to_string(level);
  auto stage = std::make_shared<Stage>();
  auto room = std::make_shared<Container>();
  constexpr int kFirstSceneFrame = 4;  // the document's frame of scene 1; the others follow it
  room->look = library.timeline("Velloran" + std::to_string(level))->lookAt(kFirstSceneFrame + number - 1);
  stage->addChild(room);
  for (const std::string& symbol :
       {l + "SceneWrapper" + std::to_string(number), l + "Bar", std::string("LevelArrowLeft"),
        std::string("LevelClock")}) {
    auto clip = library.create(symbol);
    if (!clip) throw std::runtime_error("no symbol " + symbol);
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

// Level 1's first scene, and every scene of level 2, with and without art.
void sceneArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"level", "scene", "art"});
  for (int art : {0, 1}) {
    b->Args({1, 1, art});
    for (int number = 1; number <= 6; ++number) b->Args({2, number, art});
  }
}

std::shared_ptr<Stage> sceneOf(const benchmark::State& state) {
  return scene(library(), static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
}

void BM_SceneFirstFrame(benchmark::State& state) {
  Target target;
  auto stage = sceneOf(state);
  FontCache fonts;
  for (auto _ : state) {
    StageRenderer stageRenderer(target.renderer, fonts);
    target.draw(stageRenderer, *stage);
  }
}
BENCHMARK(BM_SceneFirstFrame)->Apply(sceneArgs)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SceneFrame(benchmark::State& state) {
  Target target;
  auto stage = sceneOf(state);
  FontCache fonts;
  StageRenderer stageRenderer(target.renderer, fonts);
  target.draw(stageRenderer, *stage);
  for (auto _ : state) target.draw(stageRenderer, *stage);
}
BENCHMARK(BM_SceneFrame)->Apply(sceneArgs)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
