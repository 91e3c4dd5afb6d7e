/*
 * Checks a slot that holds at most one repeating routine of a Scheduler. Starting another replaces
 * the held one, and stopping the slot, destroying it or losing the routine's owner ends it. The
 * tests move the clock to absolute times with advanceTo and compare a log of names and times.
 */
#include "runtime/interval_slot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/display_object.h"

namespace vel {
namespace {

using ::testing::ElementsAre;

// The slot is declared after the scheduler and so destroyed before it, which it needs because its
// destructor stops the routine there.
struct IntervalSlotTest : ::testing::Test {
  Clock clock;
  Scheduler scheduler{clock};
  IntervalSlot slot{scheduler};
  std::vector<std::string> log;

  Scheduler::Callback note(const std::string& name) {
    return [this, name] { log.push_back(name + "@" + std::to_string(clock.now())); };
  }
};

TEST_F(IntervalSlotTest, StartingARoutineStopsTheOneItHolds) {
  slot.start(100, {}, note("clock"));
  scheduler.advanceTo(150);
  // The new interval counts from 150, so it fires at 250 and 350, and the old routine's firing at
  // 200 does not come. The pending count of 1 shows that the old one has left the scheduler.
  slot.start(100, {}, note("tick"));
  scheduler.advanceTo(400);
  EXPECT_THAT(log, ElementsAre("clock@100", "tick@250", "tick@350"));
  EXPECT_EQ(scheduler.pendingCount(), 1u);
}

TEST_F(IntervalSlotTest, StopEndsTheRoutineAndIsHarmlessWhenEmpty) {
  slot.stop();
  EXPECT_FALSE(slot.running());
  slot.start(100, {}, note("clock"));
  EXPECT_TRUE(slot.running());
  slot.stop();
  slot.stop();
  EXPECT_FALSE(slot.running());
  scheduler.advanceTo(500);
  EXPECT_TRUE(log.empty());
}

TEST_F(IntervalSlotTest, ARoutineCanHandItsSlotToAnother) {
  slot.start(100, {}, [this] {
    note("first")();
    // Replaces the routine that is running at this moment. The new interval counts from 100, so it
    // first fires at 150, and "first" does not return at 200.
    slot.start(50, {}, note("second"));
  });
  scheduler.advanceTo(300);
  EXPECT_THAT(log, ElementsAre("first@100", "second@150", "second@200", "second@250", "second@300"));
}

TEST_F(IntervalSlotTest, StopsRunningWhenTheRoutinesOwnerIsDestroyed) {
  auto owner = std::make_shared<DisplayObject>();
  slot.start(100, owner, note("owned"));
  // This was the last reference: the slot does not keep the owner alive, and running() turns false
  // before the clock moves.
  owner.reset();
  EXPECT_FALSE(slot.running());
  scheduler.advanceTo(500);
  EXPECT_TRUE(log.empty());
}

TEST_F(IntervalSlotTest, DestroyingTheSlotStopsItsRoutine) {
  {
    IntervalSlot local{scheduler};
    local.start(100, {}, note("local"));
  }
  scheduler.advanceTo(500);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace vel
