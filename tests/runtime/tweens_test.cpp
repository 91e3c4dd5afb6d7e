/*
 * Runs tweens on display objects with a hand-moved clock and checks the values they set, when
 * completions run and how tweens end early. Values change in update, or inside the call to to()
 * for a zero length and for showing a target, so the helper at() moves the clock and then updates.
 * Completions made by note log the clock reading at that update, which can be later than the
 * tween's own end. Several tests start a second tween on the same target to see which properties
 * it takes over.
 */
#include "runtime/tweens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "display/display_object.h"

namespace vel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct TweensTest : ::testing::Test {
  Clock clock;
  // Must stay below clock, which it is built from.
  Tweens tweens{clock};
  std::shared_ptr<DisplayObject> box = std::make_shared<DisplayObject>();
  std::vector<std::string> log;

  // Takes an absolute time in milliseconds, while tween durations are in seconds. The clock goes
  // first because update works from its reading.
  void at(Clock::Ms t) {
    clock.advanceTo(t);
    tweens.update();
  }
  std::function<void()> note(const std::string& name) {
    return [this, name] { log.push_back(name + "@" + std::to_string(clock.now())); };
  }
};

// expectedX is the position halfway through a one-second tween from 0 to 100, so it is 100 times
// the easing's value at 0.5.
struct MidwayCase {
  std::string name;
  TweenOptions options;
  double expectedX;
  friend void PrintTo(const MidwayCase& c, std::ostream* os) { *os << c.name; }
};

class TweenMidway : public TweensTest, public ::testing::WithParamInterface<MidwayCase> {};

TEST_P(TweenMidway, FollowsItsEasing) {
  tweens.to(box.get(), 1.0, {.x = 100}, GetParam().options);
  at(500);
  // Halfway values pass through floating-point easing and get a tolerance; the end value must be
  // exactly the one asked for.
  EXPECT_NEAR(box->x, GetParam().expectedX, 1e-9);
  at(1000);
  EXPECT_EQ(box->x, 100);
}

// At 0.5, quad-out gives 1 - 0.5 * 0.5 = 0.75 and sine-in gives 1 - cos(45 degrees), about 0.2929.
// Bounce-out is in its second arc there: 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.765625.
INSTANTIATE_TEST_SUITE_P(Cases, TweenMidway,
                         ::testing::Values(MidwayCase{"DefaultIsQuadOut", {}, 75},
                                           MidwayCase{"Linear", {.ease = Ease::Linear}, 50},
                                           MidwayCase{"SineIn", {.ease = Ease::SineIn}, 29.289321881345254},
                                           MidwayCase{"BounceOut", {.ease = Ease::BounceOut}, 76.5625}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TweensTest, AnimatesEveryNumericPropertyFromWhereItStarts) {
  // The starting values differ from the targets in both directions, so a tween that ignored them
  // would miss the midpoints: x from 10 to 30 is 20 halfway, and rotation from -90 to 90 is 0.
  box->x = 10;
  box->y = 20;
  box->scaleX = 2;
  box->scaleY = 0;
  box->alpha = 0;
  box->rotation = -90;
  tweens.to(box.get(), 2.0, {.x = 30, .y = 0, .scaleX = 1, .scaleY = 1, .alpha = 1, .rotation = 90},
            {.ease = Ease::Linear});
  at(1000);
  EXPECT_DOUBLE_EQ(box->x, 20);
  EXPECT_DOUBLE_EQ(box->y, 10);
  EXPECT_DOUBLE_EQ(box->scaleX, 1.5);
  EXPECT_DOUBLE_EQ(box->scaleY, 0.5);
  EXPECT_DOUBLE_EQ(box->alpha, 0.5);
  EXPECT_DOUBLE_EQ(box->rotation, 0);
}

TEST_F(TweensTest, ZeroLengthTweenSetsValuesAndCompletesInsideTheCall) {
  double xSeenByCompletion = 0;
  // The completion sees x at 40, so values are set before it runs. The returned id is empty
  // because nothing is left running to refer to.
  TweenId id = tweens.to(box.get(), 0, {.x = 40, .visible = false}, {.onComplete = [&] { xSeenByCompletion = box->x; }});
  EXPECT_EQ(xSeenByCompletion, 40);
  EXPECT_FALSE(box->visible);
  EXPECT_FALSE(id);
  EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweensTest, ZeroLengthTweenTakesThePropertyFromARunningTween) {
  tweens.to(box.get(), 1.0, {.x = 100, .y = 100}, {.onComplete = note("slide")});
  at(500);
  // Takes x away from the running tween for good: x stays 0 at 1000. The slide still owns y, so it
  // goes on and completes.
  tweens.to(box.get(), 0, {.x = 0});
  at(1000);
  EXPECT_EQ(box->x, 0);
  EXPECT_EQ(box->y, 100);
  EXPECT_THAT(log, ElementsAre("slide@1000"));
}

TEST_F(TweensTest, TweenToValuesAlreadyReachedStillRunsItsDuration) {
  box->x = 50;
  tweens.to(box.get(), 0.5, {.x = 50}, {.onComplete = note("done")});
  // One millisecond short of the 0.5 seconds: having no distance to cover does not end the tween
  // early.
  at(499);
  EXPECT_THAT(log, IsEmpty());
  at(500);
  EXPECT_THAT(log, ElementsAre("done@500"));
}

TEST_F(TweensTest, NewTweenTakesOverSharedPropertiesAndLeavesTheRest) {
  tweens.to(box.get(), 1.0, {.x = 100, .y = 100}, {.ease = Ease::Linear, .onComplete = note("first")});
  at(500);
  tweens.to(box.get(), 1.0, {.x = -50}, {.ease = Ease::Linear, .onComplete = note("second")});
  at(1000);
  // x now runs from 50 (where the first left it) to -50; y still follows the first.
  EXPECT_DOUBLE_EQ(box->x, 0);
  EXPECT_DOUBLE_EQ(box->y, 100);
  at(1500);
  EXPECT_DOUBLE_EQ(box->x, -50);
  // "first" kept y, so it completes at its own end. "second" was started at 500 and runs its full
  // second to 1500.
  EXPECT_THAT(log, ElementsAre("first@1000", "second@1500"));
}

TEST_F(TweensTest, TweenLeftWithNoPropertyIsDroppedWithoutCompleting) {
  TweenId first = tweens.to(box.get(), 1.0, {.x = 100, .visible = false}, {.onComplete = note("first")});
  // Takes only visible, so the first tween lives on with x until the next call takes that too.
  tweens.to(box.get(), 0.5, {.visible = true});
  at(200);
  tweens.to(box.get(), 0.5, {.x = 10}, {.onComplete = note("second")});
  // The tween is gone within the call that took its last property, and its completion is not run
  // then or later.
  EXPECT_FALSE(tweens.active(first));
  at(2000);
  EXPECT_EQ(box->x, 10);
  EXPECT_TRUE(box->visible);
  // "second" was due to end at 700, but the next update comes at 2000 and the log records that
  // reading.
  EXPECT_THAT(log, ElementsAre("second@2000"));
}

TEST_F(TweensTest, TakeOverIsPerTarget) {
  auto other = std::make_shared<DisplayObject>();
  tweens.to(box.get(), 1.0, {.x = 100}, {.onComplete = note("box")});
  // The same property on another object is no conflict, so both tweens run to completion.
  tweens.to(other.get(), 1.0, {.x = 100}, {.onComplete = note("other")});
  at(1000);
  EXPECT_THAT(log, ElementsAre("box@1000", "other@1000"));
}

TEST_F(TweensTest, CompletionsRunInStartOrderAfterAllValuesAreSet) {
  auto early = std::make_shared<DisplayObject>();
  auto late = std::make_shared<DisplayObject>();
  tweens.to(early.get(), 1.0, {.x = 10}, {.onComplete = [&] {
                                            note("early")();
                                            // update has to set the final values of all finishing
                                            // tweens before it calls the first completion; setting
                                            // and completing one tween at a time would fail here.
                                            EXPECT_EQ(late->x, 20) << "late's value is set before any completion runs";
                                          }});
  at(100);
  tweens.to(late.get(), 0.5, {.x = 20}, {.onComplete = note("late")});
  // Both finish in the same update; the one that ended first in time was started second.
  at(1000);
  EXPECT_THAT(log, ElementsAre("early@1000", "late@1000"));
}

TEST_F(TweensTest, TweenStartedInACompletionStartsNow) {
  tweens.to(box.get(), 1.0, {.x = 100}, {.onComplete = [&] {
                                          // The completion adds a tween while update is still
                                          // running. It starts from x = 100 at 1000, so x is 150
                                          // at 1500 and 200 at 2000.
                                          tweens.to(box.get(), 1.0, {.x = 200}, {.ease = Ease::Linear});
                                        }});
  at(1000);
  EXPECT_EQ(box->x, 100);
  at(1500);
  EXPECT_DOUBLE_EQ(box->x, 150);
  at(2000);
  EXPECT_EQ(box->x, 200);
}

TEST_F(TweensTest, ACompletionCanStopOrDestroyAnotherFinishingTween) {
  auto killed = std::make_shared<DisplayObject>();
  auto destroyed = std::make_shared<DisplayObject>();
  auto survivor = std::make_shared<DisplayObject>();
  tweens.to(box.get(), 1.0, {.x = 1}, {.onComplete = [&] {
                                        note("kills")();
                                        // Both tweens finish in the same update, and the killed
                                        // one comes later in start order, so its pending
                                        // completion must be dropped.
                                        tweens.kill(killed.get());
                                      }});
  tweens.to(killed.get(), 1.0, {.x = 1}, {.onComplete = note("killed")});
  // Uses y so that it does not take x from the first tween on the same box.
  tweens.to(box.get(), 1.0, {.y = 1}, {.onComplete = [&] {
                                        note("destroys")();
                                        // Drops the only shared pointer, so the object dies
                                        // between two completions of one update. The next tween
                                        // must be skipped without touching its target, and
                                        // "survivor" must still run.
                                        destroyed.reset();
                                      }});
  tweens.to(destroyed.get(), 1.0, {.x = 1}, {.onComplete = note("destroyed")});
  tweens.to(survivor.get(), 1.0, {.x = 1}, {.onComplete = note("survivor")});
  at(1000);
  EXPECT_THAT(log, ElementsAre("kills@1000", "destroys@1000", "survivor@1000"));
}

TEST_F(TweensTest, DestroyedTargetOrOwnerDropsTheTweenUncompleted) {
  auto owner = std::make_shared<DisplayObject>();
  // The owner is separate from the target: the box outlives it, but the tween ends with its owner.
  tweens.to(box.get(), 1.0, {.x = 100}, {.onComplete = note("owned"), .owner = owner});
  auto doomed = std::make_shared<DisplayObject>();
  tweens.to(doomed.get(), 1.0, {.x = 100}, {.onComplete = note("target")});
  at(500);
  double xWhenOwnerDied = box->x;
  owner.reset();
  doomed.reset();
  // The count leaves out both tweens at once, before another update.
  EXPECT_EQ(tweens.count(), 0u);
  at(1000);
  EXPECT_EQ(box->x, xWhenOwnerDied);
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(TweensTest, KillStopsATargetsTweensWhereTheyAre) {
  tweens.to(box.get(), 1.0, {.x = 100}, {.onComplete = note("x")});
  tweens.to(box.get(), 1.0, {.y = 100}, {.onComplete = note("y")});
  at(500);
  tweens.kill(box.get());
  EXPECT_FALSE(tweens.tweening(box.get()));
  at(1000);
  // Quad-out had brought x to 75 at the halfway point, and kill neither resets it nor jumps to the
  // end.
  EXPECT_EQ(box->x, 75);
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(TweensTest, OnePointPathGoesStraightToThatPoint) {
  // The path decides the position, so the x of 999 has no effect, while alpha is still tweened
  // beside it.
  tweens.to(box.get(), 1.0, {.x = 999, .alpha = 0}, {.ease = Ease::Linear, .path = Point{50, 80}});
  at(500);
  EXPECT_DOUBLE_EQ(box->x, 25);
  EXPECT_DOUBLE_EQ(box->y, 40);
  EXPECT_DOUBLE_EQ(box->alpha, 0.5);
  at(1000);
  EXPECT_EQ(box->x, 50);
  EXPECT_EQ(box->y, 80);
}

TEST_F(TweensTest, ShowingHappensAtTheStartAndHidingAtTheEnd) {
  auto hidden = std::make_shared<DisplayObject>();
  hidden->visible = false;
  tweens.to(hidden.get(), 1.0, {.alpha = 1, .visible = true});
  // Becomes visible inside the call, or the fade-in would run unseen. Hiding waits for the last
  // update for the same reason.
  EXPECT_TRUE(hidden->visible);
  tweens.to(box.get(), 1.0, {.alpha = 0, .visible = false});
  at(999);
  EXPECT_TRUE(box->visible);
  at(1000);
  EXPECT_FALSE(box->visible);
}

TEST_F(TweensTest, TargetNeedNotBeHeldBySharedPointer) {
  auto loose = std::make_unique<DisplayObject>();
  tweens.to(loose.get(), 1.0, {.x = 5}, {.onComplete = note("loose")});
  at(500);
  EXPECT_GT(loose->x, 0);
  // The tween was given a plain pointer, so it has to learn of the destruction itself before the
  // next update.
  loose.reset();
  at(1000);
  EXPECT_THAT(log, IsEmpty());
  // Without a target even a zero-length tween, which otherwise completes inside the call, gives an
  // empty id and runs no completion.
  EXPECT_FALSE(tweens.to(nullptr, 0, {.x = 5}, {.onComplete = note("none")}));
  EXPECT_THAT(log, IsEmpty());
}

}  // namespace
}  // namespace vel
