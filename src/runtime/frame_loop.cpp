/*
 * A tick drives input, timers, tweens, clips and drawing in a fixed order, and the other entry
 * points reduce to ticks of standard length. Integer division spreads 30 frames over exactly 1000
 * ms without drift.
 */
#include "runtime/frame_loop.h"

#include <algorithm>
#include <string>

#include "display/stage.h"
#include "runtime/scheduler.h"
#include "runtime/trace.h"
#include "runtime/tweens.h"

namespace vel {

FrameLoop::FrameLoop(Stage& stage, Scheduler& scheduler, Tweens& tweens, Clock::Ms maxTickMs)
    : stage_(stage), scheduler_(scheduler), tweens_(tweens), maxTickMs_(std::max<Clock::Ms>(maxTickMs, 1)) {}

void FrameLoop::tick(Clock::Ms elapsedMs) {
  Clock::Ms covered = std::clamp<Clock::Ms>(elapsedMs, 0, maxTickMs_);
  if (covered < elapsedMs)
    Trace::line("time", "tick of " + std::to_string(elapsedMs) + " ms capped to " + std::to_string(covered) + " ms");
  ++ticks_;
  stage_.beginTick();
  stage_.dispatchQueuedInput();
  scheduler_.advanceTo(scheduler_.clock().now() + covered);
  tweens_.update();
  stage_.advanceClips();
  stage_.dispatchEnterFrame();
  if (render_) render_();
}

Clock::Ms FrameLoop::nextStepMs() const {
  // Frames 0, 1 and 2 last 33, 33 and 34 ms, from the rounded-down ends 33, 66 and 100.
  return (steps_ + 1) * 1000 / kFramesPerSecond - steps_ * 1000 / kFramesPerSecond;
}

void FrameLoop::step() {
  Clock::Ms length = nextStepMs();
  ++steps_;
  tick(length);
}

int FrameLoop::runFor(Clock::Ms ms) {
  unspent_ += std::max<Clock::Ms>(ms, 0);
  int run = 0;
  // On a fresh loop runFor(50) runs one 33 ms frame and keeps 17; a second runFor(50) has 67, runs
  // 33 and 34, and keeps 0.
  while (unspent_ >= nextStepMs()) {
    unspent_ -= nextStepMs();
    step();
    ++run;
  }
  return run;
}

void FrameLoop::runFrames(int frames) {
  for (int i = 0; i < frames; ++i) step();
}

}  // namespace vel
