/*
 * Spaces out retries at 1, 2, 4, 8, 16, 32 and then 60 seconds; a failure during a pending wait
 * does not lengthen it.
 */
#include "shell/ad_retry.h"

#include <algorithm>

namespace vel {

void AdRetry::failed(Scheduler& scheduler, Owner owner, std::function<void()> request) {
  if (scheduler.pending(waiting_)) return;
  waiting_ = scheduler.setTimeout(waitMs_, std::move(owner), std::move(request));
  waitMs_ = std::min(waitMs_ * 2, kLongestWaitMs);
}

void AdRetry::loaded(Scheduler& scheduler) {
  scheduler.cancel(waiting_);
  waiting_ = {};
  waitMs_ = kFirstWaitMs;
}

}  // namespace vel
