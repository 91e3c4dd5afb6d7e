/*
 * Checks which timer callbacks run, in what order and at what clock reading, on a clock that moves
 * only when a test advances the scheduler. Callbacks made by note append "name@time" to the
 * fixture's log, which the tests compare with the expected entries. The order cases share one
 * body: a setup lambda starts the timers, a single advance runs them, and the whole log is
 * compared. GoogleTest builds a new fixture for each test, so time and log start afresh.
 */
#include "runtime/scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "display/display_object.h"

namespace vel {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

struct SchedulerTest : ::testing::Test {
  Clock clock;
  // Must stay below clock: members are initialised in declaration order, and the scheduler is
  // built from the clock.
  Scheduler scheduler{clock};
  std::vector<std::string> log;

  // A callback that logs its name and the time the clock reads while it runs.
  Scheduler::Callback note(const std::string& name) {
    // The time is read when the callback runs, not when note is called, so the log shows the
    // reading the scheduler gave it.
    return [this, name] { log.push_back(name + "@" + std::to_string(clock.now())); };
  }
};

TEST_F(SchedulerTest, IntervalFiresAtMultiplesOfItsPeriodHoweverTimeIsAdvanced) {
  scheduler.setInterval(1000, {}, note("tick"));
  // The running totals are 333, 1110, 1111, 2611, 3610, 3612 and 4500. None lands on a multiple of
  // 1000, yet the log must show exact multiples, because the clock reads the due time while a
  // callback runs.
  for (Clock::Ms step : {333, 777, 1, 1500, 999, 2, 888}) scheduler.advanceBy(step);
  EXPECT_EQ(clock.now(), 4500);
  EXPECT_THAT(log, ElementsAre("tick@1000", "tick@2000", "tick@3000", "tick@4000"));
  // The target time is included: a timer due exactly at 5000 fires in this advance.
  scheduler.advanceTo(5000);
  EXPECT_EQ(log.back(), "tick@5000");
}

TEST_F(SchedulerTest, OneBigAdvanceFiresEveryDueTimeInOrder) {
  scheduler.setInterval(300, {}, note("a"));
  scheduler.setTimeout(500, {}, note("once"));
  scheduler.advanceTo(1000);
  // The next "a" would be due at 1200, past the target, so the clock ends on 1000 and not on the
  // last due time.
  EXPECT_THAT(log, ElementsAre("a@300", "once@500", "a@600", "a@900"));
  EXPECT_EQ(clock.now(), 1000);
}

// One row of the order table. The until field is an absolute time, and expected is the complete
// log, so an extra firing fails the case as well.
struct OrderCase {
  std::string name;
  std::function<void(SchedulerTest&)> setup;
  Clock::Ms until;
  std::vector<std::string> expected;
  friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class SchedulerOrder : public SchedulerTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SchedulerOrder, FiresInDueThenCreationOrder) {
  GetParam().setup(*this);
  scheduler.advanceTo(GetParam().until);
  EXPECT_THAT(log, ElementsAreArray(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SchedulerOrder,
    ::testing::Values(
        OrderCase{"EqualDueTimesInCreationOrder",
                  [](SchedulerTest& t) {
                    t.scheduler.setTimeout(500, {}, t.note("a"));
                    // This interval has already fired and been set again at 250, but at 500 it
                    // still runs between "a" and "c": creation order counts, not the time of the
                    // last re-arming.
                    t.scheduler.setInterval(250, {}, t.note("b"));
                    t.scheduler.setTimeout(500, {}, t.note("c"));
                    t.scheduler.setInterval(500, {}, t.note("d"));
                  },
                  1000,
                  {"b@250", "a@500", "b@500", "c@500", "d@500", "b@750", "b@1000", "d@1000"}},
        OrderCase{"TimerStartedByACallbackFiresInTheSameAdvance",
                  [](SchedulerTest& t) {
                    // The inner delay counts from 300, the time the clock reads during this
                    // callback, so it is due at 400 and comes before "later" at 450.
                    t.scheduler.setTimeout(300, {}, [&t] {
                      t.note("outer")();
                      t.scheduler.setTimeout(100, {}, t.note("inner"));
                    });
                    t.scheduler.setTimeout(450, {}, t.note("later"));
                  },
                  1000, {"outer@300", "inner@400", "later@450"}},
        OrderCase{"ZeroDelayFromACallbackRunsAfterTimersAlreadyDueThen",
                  [](SchedulerTest& t) {
                    t.scheduler.setTimeout(200, {}, [&t] {
                      t.note("first")();
                      // Due at 200 like "second" but created after it, so the tie goes to
                      // "second".
                      t.scheduler.setTimeout(0, {}, t.note("now"));
                    });
                    t.scheduler.setTimeout(200, {}, t.note("second"));
                  },
                  200, {"first@200", "second@200", "now@200"}},
        OrderCase{"TimerStartedByACallbackPastTheTargetWaits",
                  [](SchedulerTest& t) {
                    // The inner timer is due at 900 + 200 = 1100, beyond the target of 1000. The
                    // outer callback logs nothing itself, so the log stays empty.
                    t.scheduler.setTimeout(900, {}, [&t] { t.scheduler.setTimeout(200, {}, t.note("late")); });
                  },
                  1000, {}},
        OrderCase{"CallbackCancelsATimerDueAtTheSameTime",
                  [](SchedulerTest& t) {
                    // The killer has to be created first to fire first, before the victim's id
                    // exists. The shared holder lets its callback read the id that is filled in
                    // afterwards.
                    auto victim = std::make_shared<TimerId>();
                    t.scheduler.setTimeout(500, {}, [&t, victim] {
                      t.note("killer")();
                      t.scheduler.cancel(*victim);
                    });
                    *victim = t.scheduler.setInterval(500, {}, t.note("victim"));
                  },
                  2000, {"killer@500"}},
        OrderCase{"IntervalCancelsItselfFromItsCallback",
                  [](SchedulerTest& t) {
                    auto self = std::make_shared<TimerId>();
                    *self = t.scheduler.setInterval(100, {}, [&t, self] {
                      t.note("self")();
                      // The cancel comes while this very interval is being fired, so it must not
                      // be set again for 400.
                      if (t.clock.now() == 300) t.scheduler.cancel(*self);
                    });
                  },
                  1000, {"self@100", "self@200", "self@300"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(SchedulerTest, ZeroDelayNeverFiresInsideTheCallThatStartsIt) {
  scheduler.setTimeout(0, {}, note("zero"));
  EXPECT_THAT(log, IsEmpty());
  // Advancing by nothing still runs what is due at the current time.
  scheduler.advanceBy(0);
  EXPECT_THAT(log, ElementsAre("zero@0"));
}

TEST_F(SchedulerTest, CancelReportsWhetherSomethingWasPending) {
  TimerId once = scheduler.setTimeout(100, {}, note("once"));
  TimerId every = scheduler.setInterval(100, {}, note("every"));
  scheduler.advanceTo(100);
  // A timeout stops being pending once it has fired, while the interval now waits for 200.
  EXPECT_FALSE(scheduler.pending(once));
  EXPECT_FALSE(scheduler.cancel(once));
  EXPECT_TRUE(scheduler.pending(every));
  EXPECT_TRUE(scheduler.cancel(every));
  EXPECT_FALSE(scheduler.cancel(every));
  // A default-made id names no timer, so cancelling it reports false.
  EXPECT_FALSE(scheduler.cancel(TimerId{}));
  scheduler.advanceTo(1000);
  EXPECT_THAT(log, ElementsAre("once@100", "every@100"));
}

TEST_F(SchedulerTest, TimersOfADestroyedOwnerAreDroppedUnfired) {
  auto owner = std::make_shared<DisplayObject>();
  TimerId every = scheduler.setInterval(100, owner, note("owned-every"));
  scheduler.setTimeout(250, std::weak_ptr<DisplayObject>(owner), note("owned-once"));
  scheduler.setInterval(100, {}, note("free"));
  scheduler.advanceTo(100);
  // This is the last shared pointer to the owner: the scheduler must not keep the object alive
  // through the timers it was given.
  owner.reset();
  EXPECT_FALSE(scheduler.pending(every));
  // Both owned timers leave the count as soon as the owner dies, without an advance in between;
  // "free" remains.
  EXPECT_EQ(scheduler.pendingCount(), 1u);
  scheduler.advanceTo(300);
  EXPECT_THAT(log, ElementsAre("owned-every@100", "free@100", "free@200", "free@300"));
}

TEST_F(SchedulerTest, OwnerGivenAsPointerNeedNotBeShared) {
  auto kept = std::make_unique<DisplayObject>();
  auto destroyed = std::make_unique<DisplayObject>();
  // The owner is held by a unique_ptr here, so its lifetime has to be noticed without any shared
  // pointer to it.
  scheduler.setTimeout(100, kept.get(), note("kept"));
  scheduler.setTimeout(100, destroyed.get(), note("destroyed"));
  destroyed.reset();
  scheduler.advanceTo(100);
  EXPECT_THAT(log, ElementsAre("kept@100"));
}

}  // namespace
}  // namespace vel
