// One full frame of a busy stage in SDL's software renderer: 500 looks, each
// with a label, some rotated, through the same renderer the app draws with.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/font_cache.h"
#include "app/stage_renderer.h"
#include "display/container.h"
#include "display/stage.h"

namespace {

std::shared_ptr<vel::Stage> busyStage() {
  auto stage = std::make_shared<vel::Stage>();
  constexpr int kColumns = 25;
  constexpr int kRows = 20;
  for (int i = 0; i < kColumns * kRows; ++i) {
    auto item = std::make_shared<vel::Container>();
    item->x = 16 + (i % kColumns) * 32.0;
    item->y = 12 + (i / kColumns) * 24.0;
    if (i % 5 == 0) item->rotation = 15.0 * (i % 7);
    vel::Look& look = item->look;
    look.shape = i % 2 ? vel::Look::Shape::Ellipse : vel::Look::Shape::Rect;
    look.x = -15;
    look.y = -11;
    look.width = 30;
    look.height = 22;
    look.fill = 0x204060 + static_cast<vel::Colour>(i * 977) % 0x9F9F9F;
    look.outline = 0x000000;
    look.label = std::to_string(i);
    look.labelSize = 10;
    look.labelColour = 0xFFFFFF;
    stage->addChild(item);
  }
  return stage;
}

void BM_RenderStage(benchmark::State& state) {
  if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  if (!renderer) throw std::runtime_error(SDL_GetError());
  {
    vel::FontCache fonts;
    vel::StageRenderer stageRenderer(renderer, fonts);
    stageRenderer.drawInto(target);  // as the app's software renderer draws into its window
    auto stage = busyStage();
    for (auto _ : state) {
      stageRenderer.render(*stage, vel::Matrix{});
      // The renderer queues its commands; make it draw them.
      SDL_RenderFlush(renderer);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  TTF_Quit();
}
BENCHMARK(BM_RenderStage)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
