#pragma once

#include "runtime/scheduler.h"

namespace vel {

// A timer handle that holds at most one live interval: starting a routine
// first stops the one it holds; stopping an empty slot does nothing. The slot
// stops its routine when it is destroyed, so the scheduler must outlive it.
class IntervalSlot {
 public:
  explicit IntervalSlot(Scheduler& scheduler) : scheduler_(scheduler) {}
  ~IntervalSlot() { stop(); }
  IntervalSlot(const IntervalSlot&) = delete;
  IntervalSlot& operator=(const IntervalSlot&) = delete;

  void start(Clock::Ms periodMs, Owner owner, Scheduler::Callback fn) {
    stop();
    id_ = scheduler_.setInterval(periodMs, std::move(owner), std::move(fn));
  }
  void stop() {
    if (id_) scheduler_.cancel(id_);
    id_ = {};
  }
  // False once stopped or once the routine's owner is destroyed.
  bool running() const { return scheduler_.pending(id_); }
  TimerId id() const { return id_; }

 private:
  Scheduler& scheduler_;
  TimerId id_;
};

}  // namespace vel
