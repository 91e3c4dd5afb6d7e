/*
 * Keeps timers in a map sorted by due time and id, with an index from id to due time so that
 * cancel and pending can rebuild the map key. Both containers must change together, or a lookup
 * through the index would miss its timer. advanceTo takes timers off the front one by one and runs
 * them.
 */
#include "runtime/scheduler.h"

#include <algorithm>

#include "runtime/trace.h"

namespace vel {

TimerId Scheduler::setInterval(Clock::Ms periodMs, Owner owner, Callback fn) {
  Clock::Ms period = std::max<Clock::Ms>(periodMs, 1);
  return add(clock_.now() + period, period, std::move(owner), std::move(fn));
}

TimerId Scheduler::setTimeout(Clock::Ms delayMs, Owner owner, Callback fn) {
  return add(clock_.now() + std::max<Clock::Ms>(delayMs, 0), 0, std::move(owner), std::move(fn));
}

TimerId Scheduler::add(Clock::Ms due, Clock::Ms period, Owner owner, Callback fn) {
  std::uint64_t id = ++lastId_;
  queue_.emplace(Key{due, id}, Timer{period, std::move(owner), std::make_shared<Callback>(std::move(fn))});
  dueOf_.emplace(id, due);
  return TimerId{id};
}

bool Scheduler::cancel(TimerId id) {
  auto found = dueOf_.find(id.value);
  if (found == dueOf_.end()) return false;
  auto timer = queue_.find(Key{found->second, id.value});
  // A timer whose owner has died is still removed here, but reported as not pending.
  bool wasLive = !timer->second.owner.gone();
  queue_.erase(timer);
  dueOf_.erase(found);
  return wasLive;
}

void Scheduler::cancelAll() {
  queue_.clear();
  dueOf_.clear();
}

bool Scheduler::pending(TimerId id) const {
  auto found = dueOf_.find(id.value);
  if (found == dueOf_.end()) return false;
  return !queue_.at(Key{found->second, id.value}).owner.gone();
}

std::size_t Scheduler::pendingCount() const {
  return static_cast<std::size_t>(
      std::count_if(queue_.begin(), queue_.end(), [](const auto& entry) { return !entry.second.owner.gone(); }));
}

void Scheduler::advanceTo(Clock::Ms t) {
  if (advancing_) {
    // A callback cannot move time under the timers that are firing.
    Trace::line("time", "advanceTo called from a timer callback; ignored");
    return;
  }
  advancing_ = true;
  // The front is looked up afresh each round because callbacks may add or cancel timers. A 10 ms
  // interval set at 0 and advanced to 35 fires at 10, 20 and 30, and stays queued for 40.
  while (!queue_.empty() && queue_.begin()->first.first <= t) {
    auto first = queue_.begin();
    auto [due, id] = first->first;
    Timer timer = std::move(first->second);
    queue_.erase(first);
    dueOf_.erase(id);
    // Already out of both containers, so an interval with a dead owner ends here.
    if (timer.owner.gone()) continue;
    std::shared_ptr<Callback> fn = timer.fn;
    if (timer.period > 0) {
      // Requeued before it runs, so the callback can cancel it.
      Clock::Ms next = due + timer.period;
      queue_.emplace(Key{next, id}, std::move(timer));
      dueOf_.emplace(id, next);
    }
    // Set to the due time, not t, so a delay started in the callback counts from the moment the
    // timer was due.
    clock_.advanceTo(due);
    if (*fn) (*fn)();
  }
  clock_.advanceTo(t);
  advancing_ = false;
}

}  // namespace vel
