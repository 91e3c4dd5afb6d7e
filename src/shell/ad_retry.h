#pragma once

#include <functional>

#include "runtime/clock.h"
#include "runtime/owner.h"
#include "runtime/scheduler.h"

namespace vel {

// The retries of one kind of ad after its requests fail. A service that fails
// at once, each time (no network), must not turn the failure answer into a
// request loop: a retry runs later through the scheduler, at most one waits
// at a time, and the wait doubles from a second up to a minute until an ad loads.
class AdRetry {
 public:
  static constexpr Clock::Ms kFirstWaitMs = 1000;
  static constexpr Clock::Ms kLongestWaitMs = 60000;

  // A request failed: `request` runs after the current wait, unless a retry
  // is already waiting.
  void failed(Scheduler& scheduler, Owner owner, std::function<void()> request);
  // An ad loaded: a waiting retry is dropped and the next failure waits the
  // shortest time again.
  void loaded(Scheduler& scheduler);

 private:
  Clock::Ms waitMs_ = kFirstWaitMs;
  TimerId waiting_;
};

}  // namespace vel
