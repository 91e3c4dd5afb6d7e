/*
 * Checks what one tick of the loop does and how much time it covers. A step delivers queued
 * pointer input, then runs timers, tweens, clips, enter-frame listeners and the renderer, all on
 * one shared clock. The callbacks write their name and the clock's time to a common log, so one
 * comparison covers both order and timing. Further tests cover runs of many frames, time carried
 * over between short runs, and the cap on a long tick.
 */
#include "runtime/frame_loop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "display/clip.h"
#include "display/stage.h"
#include "runtime/scheduler.h"
#include "runtime/tweens.h"

namespace vel {
namespace {

using ::testing::ElementsAre;

// Members are built in the order they are declared: the clock comes before the scheduler and
// tweens that refer to it, and the loop comes last because it needs all the others.
struct FrameLoopTest : ::testing::Test {
  Clock clock;
  Scheduler scheduler{clock};
  Tweens tweens{clock};
  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
  FrameLoop loop{*stage, scheduler, tweens};
  std::vector<std::string> log;

  // The time is read when the callback runs, not when it is made, so an entry shows the clock as
  // that step of the tick saw it.
  std::function<void()> note(const std::string& name) {
    return [this, name] { log.push_back(name + "@" + std::to_string(clock.now())); };
  }
  // A playing two-frame clip that notes when it reaches frame 2.
  std::shared_ptr<Clip> twoFrameClip(const std::string& name) {
    auto timeline = std::make_shared<Timeline>();
    timeline->symbol = name;
    timeline->totalFrames = 2;
    auto clip = std::make_shared<Clip>(timeline);
    clip->name = name;
    clip->addFrameScript(2, note(name + " frame 2"));
    return clip;
  }
  // The object covers 0 to 100 both ways, so the pointer events at (50, 50) hit it.
  std::shared_ptr<DisplayObject> button() {
    Look look;
    look.shape = Look::Shape::Rect;
    look.width = 100;
    look.height = 100;
    auto object = std::make_shared<DisplayObject>(look);
    stage->addChild(object);
    return object;
  }
};

TEST_F(FrameLoopTest, RunsTheStepsOfATickInOrder) {
  auto target = button();
  target->addEventListener(EventType::Press, HandlerId{this, "press"}, [this](Event&) { note("press")(); });
  target->addEventListener(EventType::EnterFrame, HandlerId{this, "enter"}, [this](Event&) { note("enter frame")(); });
  stage->addChild(twoFrameClip("clip"));
  scheduler.setInterval(15, {}, note("timer"));
  tweens.to(target.get(), 0.02, {.x = 10}, {.onComplete = note("tween")});
  loop.setRenderer(note("render"));
  // Only queued here; it is delivered at the start of the step, before the clock moves, hence
  // press@0.
  stage->queuePointer(Stage::PointerAction::Down, 50, 50);

  loop.step();

  // Timers see their own due times, 15 and 30; the next, 45, lies beyond this tick. The tween is
  // due after 20 ms but is stepped once a tick, after the timers, and so reports 33.
  EXPECT_THAT(log, ElementsAre("press@0", "timer@15", "timer@30", "tween@33", "clip frame 2@33", "enter frame@33",
                               "render@33"));
}

TEST_F(FrameLoopTest, ClipCreatedDuringATickMovesFromTheNextOne) {
  auto target = button();
  target->addEventListener(EventType::Press, HandlerId{this, "press"},
                           [this](Event&) { stage->addChild(twoFrameClip("late")); });
  stage->queuePointer(Stage::PointerAction::Down, 50, 50);
  // The press adds the clip before the clips move in this tick, yet it stays on frame 1. It
  // reaches frame 2 in the second tick, at two thirtieths of a second, 66 in whole milliseconds.
  loop.step();
  EXPECT_TRUE(log.empty());
  loop.step();
  EXPECT_THAT(log, ElementsAre("late frame 2@66"));
}

struct RunCase {
  std::string name;
  std::function<void(FrameLoop&)> run;
  std::int64_t ticks;
  Clock::Ms clockAfter;
  friend void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }
};

class FrameLoopRuns : public FrameLoopTest, public ::testing::WithParamInterface<RunCase> {};

// Each case checks both the number of ticks and the clock, since a tick may cover more or less
// than a frame's time, or none.
TEST_P(FrameLoopRuns, CoverTimeInWholeTicks) {
  GetParam().run(loop);
  EXPECT_EQ(loop.ticks(), GetParam().ticks);
  EXPECT_EQ(clock.now(), GetParam().clockAfter);
}

// Thirty frames make exactly 1000 ms, where a frame cut to 33 ms would give 990, so the fraction
// has to be kept. A run of 32 ms is short of a frame and leaves the clock at 0. A direct tick
// counts even when its time is capped at 100 or raised to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameLoopRuns,
    ::testing::Values(RunCase{"ThirtyFramesMakeASecond", [](FrameLoop& l) { l.runFrames(30); }, 30, 1000},
                      RunCase{"RunForASecond", [](FrameLoop& l) { l.runFor(1000); }, 30, 1000},
                      RunCase{"ShortRunsAddUp",
                              [](FrameLoop& l) {
                                // Each run is shorter than a frame, so the rest must carry over:
                                // frames fall due in the runs that reach 40, 70 and 100 ms.
                                for (int i = 0; i < 10; ++i) l.runFor(10);
                              },
                              3, 100},
                      RunCase{"LessThanAFrameRunsNothing", [](FrameLoop& l) { l.runFor(32); }, 0, 0},
                      RunCase{"LongTickIsCapped", [](FrameLoop& l) { l.tick(5000); }, 1, 100},
                      RunCase{"NegativeTickCoversNothing", [](FrameLoop& l) { l.tick(-20); }, 1, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(FrameLoopTest, CappedTickDoesNotReplayMissedTimers) {
  scheduler.setInterval(50, {}, note("timer"));
  // The tick covers only 100 of the 10,000 ms, so the timer fires twice and the other 198 firings
  // are dropped, not caught up later.
  loop.tick(10'000);
  EXPECT_THAT(log, ElementsAre("timer@50", "timer@100"));
}

}  // namespace
}  // namespace vel
