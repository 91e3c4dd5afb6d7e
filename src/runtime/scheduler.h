#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "runtime/clock.h"
#include "runtime/handle_id.h"
#include "runtime/owner.h"

namespace vel {

using TimerId = HandleId<struct TimerTag>;

// Repeating intervals and one-shot delays on a Clock. Timers fire in order of
// due time, then of creation, each with the clock reading its due time. An
// interval is due again one period after its last due time, however late the
// clock was advanced, so it does not drift. Move time on only through
// advanceTo/advanceBy (or the frame loop), never the clock alone.
class Scheduler {
 public:
  using Callback = std::function<void()>;

  explicit Scheduler(Clock& clock) : clock_(clock) {}
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // A period below 1 ms is taken as 1 ms. The first firing is one period on.
  TimerId setInterval(Clock::Ms periodMs, Owner owner, Callback fn);
  // A delay of 0 (or less) fires at the next advance, never inside this call.
  TimerId setTimeout(Clock::Ms delayMs, Owner owner, Callback fn);
  // False when the id names nothing pending (already fired, cancelled or dropped).
  bool cancel(TimerId id);
  void cancelAll();
  // Will still fire: not cancelled, not spent, its owner alive.
  bool pending(TimerId id) const;
  std::size_t pendingCount() const;

  // Fires everything due up to t (inclusive), timers started meanwhile too,
  // then leaves the clock at t.
  void advanceTo(Clock::Ms t);
  void advanceBy(Clock::Ms ms) { advanceTo(clock_.now() + ms); }

  Clock& clock() const { return clock_; }

 private:
  struct Timer {
    Clock::Ms period = 0;  // 0 for a one-shot delay
    Owner owner;
    std::shared_ptr<Callback> fn;  // shared so a callback may cancel its own timer
  };
  // (due time, id): ids grow with creation, so the map's order is the firing order.
  using Key = std::pair<Clock::Ms, std::uint64_t>;

  TimerId add(Clock::Ms due, Clock::Ms period, Owner owner, Callback fn);

  Clock& clock_;
  std::map<Key, Timer> queue_;
  std::unordered_map<std::uint64_t, Clock::Ms> dueOf_;
  std::uint64_t lastId_ = 0;
  bool advancing_ = false;
};

}  // namespace vel
