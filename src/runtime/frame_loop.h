#pragma once

#include <cstdint>
#include <functional>

#include "runtime/clock.h"

namespace vel {

class Scheduler;
class Stage;
class Tweens;

// The frame tick, 30 a second. Each tick:
//  0. the stage marks the tick's start (clips created from here on wait for the next tick);
//  1. queued pointer input is dispatched, in order;
//  2. time moves to the tick's end, firing due timers at their due times, then tweens advance;
//  3. playing clips move one frame;
//  4. enter-frame handlers run;
//  5. the renderer draws (none when headless).
class FrameLoop {
 public:
  static constexpr int kFramesPerSecond = 30;
  // A tick covers at most this much time, so an app back from the background
  // carries on where it was instead of replaying the missed seconds at once.
  static constexpr Clock::Ms kDefaultMaxTickMs = 100;

  FrameLoop(Stage& stage, Scheduler& scheduler, Tweens& tweens, Clock::Ms maxTickMs = kDefaultMaxTickMs);

  void setRenderer(std::function<void()> render) { render_ = std::move(render); }

  // One tick covering elapsedMs (capped; negative counts as 0). For a front
  // end that measures real time between its frames.
  void tick(Clock::Ms elapsedMs);
  // One tick of a standard frame: 33 or 34 ms, so 30 of them make exactly a second.
  void step();
  // Runs as many standard frames as fit in ms, keeping the remainder for the
  // next call; returns the number of ticks run.
  int runFor(Clock::Ms ms);
  void runFrames(int frames);

  std::int64_t ticks() const { return ticks_; }
  Clock::Ms maxTickMs() const { return maxTickMs_; }

 private:
  Clock::Ms nextStepMs() const;

  Stage& stage_;
  Scheduler& scheduler_;
  Tweens& tweens_;
  Clock::Ms maxTickMs_;
  std::function<void()> render_;
  std::int64_t ticks_ = 0;
  std::int64_t steps_ = 0;  // standard frames so far: their lengths follow steps_ * 1000 / 30
  Clock::Ms unspent_ = 0;   // runFor time not yet worth a whole frame
};

}  // namespace vel
