// One frame tick of a busy scene: a move, a press and a release queued by the
// player (each hit-tested and dispatched along its path),
// timers falling due, 50 live tweens, 100 playing clips whose frames add and
// remove timeline children, and enter-frame handlers, over 2,000 to 32,000
// objects (target: under 1 ms at 32,000, growing no faster than the count;
// 2.21 ms there when every hit test visited every object and enter-frame asked
// every object for a handler). bench/compare_with.sh runs it beside an older build.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "display/clip.h"
#include "display/stage.h"
#include "runtime/frame_loop.h"
#include "runtime/scheduler.h"
#include "runtime/tweens.h"

namespace {

using namespace vel;

constexpr int kRooms = 20;
constexpr int kGroupsPerRoom = 10;
constexpr int kClips = 100;
constexpr int kTweens = 50;
constexpr int kEnterFrameHandlers = 20;

Look box(double width, double height, Colour fill) {
  Look look;
  look.shape = Look::Shape::Rect;
  look.width = width;
  look.height = height;
  look.fill = fill;
  return look;
}

// Ten frames; a marker child lives on frames 1-5 and the look changes on frame 6.
std::shared_ptr<Timeline> clipTimeline() {
  auto timeline = std::make_shared<Timeline>();
  timeline->symbol = "blinker";
  timeline->totalFrames = 10;
  timeline->look = box(16, 16, 0x3366cc);
  timeline->frameLooks[6] = box(16, 16, 0xcc6633);
  ChildPlacement marker;
  marker.name = "marker";
  marker.look = box(4, 4, 0xffffff);
  marker.firstFrame = 1;
  marker.lastFrame = 5;
  timeline->children.push_back(marker);
  return timeline;
}

struct Scene {
  Clock clock;
  Scheduler scheduler{clock};
  Tweens tweens{clock};
  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
  FrameLoop loop{*stage, scheduler, tweens};
  std::vector<DisplayObject*> leaves;
  long events = 0;
  int count = 0;
  int tick = 0;

  explicit Scene(int objects) {
    auto timeline = clipTimeline();
    auto root = std::make_shared<Container>();
    stage->addChild(root);
    ++count;
    std::vector<Container*> groups;
    for (int r = 0; r < kRooms; ++r) {
      auto room = std::make_shared<Container>();
      room->x = (r % 5) * 160;
      room->y = (r / 5) * 120;
      root->addChild(room);
      ++count;
      for (int g = 0; g < kGroupsPerRoom; ++g) {
        auto group = std::make_shared<Container>();
        group->x = (g % 5) * 32;
        group->y = (g / 5) * 60;
        group->addEventListener(EventType::Press, HandlerId{this, "press"}, [this](Event&) { ++events; });
        room->addChild(group);
        groups.push_back(group.get());
        ++count;
      }
    }
    for (int c = 0; c < kClips; ++c) {
      auto clip = std::make_shared<Clip>(timeline);
      clip->x = 8;
      clip->y = 40;
      clip->gotoAndPlay(1 + c % 10);
      groups[c % groups.size()]->addChild(clip);
      count += 1 + clip->numChildren();
    }
    for (int i = 0; count < objects; ++i, ++count) {
      auto leaf = std::make_shared<DisplayObject>(box(12, 12, 0x88aa44));
      leaf->x = (i % 2) * 14;
      leaf->y = (i / 2 % 3) * 14;
      leaf->addEventListener(EventType::Click, HandlerId{this, "click"}, [this](Event&) { ++events; });
      groups[i % groups.size()]->addChild(leaf);
      leaves.push_back(leaf.get());
    }
    for (int i = 0; i < kEnterFrameHandlers; ++i)
      leaves[i * 37]->addEventListener(EventType::EnterFrame, HandlerId{this, "enter"}, [this](Event&) { ++events; });

    // A frame's worth of timers: a per-frame interval, a few slower ones and one-shot delays.
    for (Clock::Ms period : {33, 50, 100, 250, 500, 1000, 1000, 2000}) scheduler.setInterval(period, {}, [this] { ++events; });
    scheduler.setInterval(100, {}, [this] { scheduler.setTimeout(40, {}, [this] { ++events; }); });

    for (int i = 0; i < kTweens; ++i) bounce(leaves[i * 13 + 5], i % 2 == 0);
  }

  // Keeps a tween alive on the object for the whole run.
  void bounce(DisplayObject* object, bool out) {
    static constexpr Ease kEases[] = {Ease::QuadOut, Ease::SineIn, Ease::BounceOut, Ease::Linear};
    tweens.to(object, 0.8, {.x = out ? 20.0 : 0.0, .alpha = out ? 0.5 : 1.0},
              {.ease = kEases[tick++ % 4], .onComplete = [this, object, out] { bounce(object, !out); }});
  }

  void queueInput() {
    DisplayObject* leaf = leaves[(tick * 97) % leaves.size()];
    Point at = leaf->localToGlobal({6, 6});
    stage->queuePointer(Stage::PointerAction::Move, at.x, at.y);
    stage->queuePointer(Stage::PointerAction::Down, at.x, at.y);
    stage->queuePointer(Stage::PointerAction::Up, at.x, at.y);
  }
};

void BM_FrameTick(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    scene.queueInput();
    scene.loop.step();
    ++scene.tick;
  }
  benchmark::DoNotOptimize(scene.events);
  state.counters["objects"] = scene.count;
  state.counters["tweens"] = static_cast<double>(scene.tweens.count());
}

BENCHMARK(BM_FrameTick)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(16000)
    ->Arg(32000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
