/*
 * Turns a disc to follow the pointer while it is pressed and counts marks as they are passed in
 * order. A press starts stage listeners; each move then rotates the disc, compares the angle
 * before and after, and counts marks only if the turn went the table's way. Finishing sets the
 * shared done flag and plays the dial's opening, while an earlier release sends the lock back to
 * its dials.
 */
#include "levels/level1/l1_dial_wheel.h"

#include <cmath>
#include <numbers>

#include "display/buttons.h"
#include "display/stage.h"

namespace vel {
namespace {

HandlerId moveId(const L1DialWheel* wheel) { return {wheel, "dial wheel move"}; }
HandlerId releaseId(const L1DialWheel* wheel) { return {wheel, "dial wheel release"}; }

}  // namespace

// `val_` takes its size from `table_`, not from the moved-from parameter, so `table_` must stay
// declared before it.
L1DialWheel::L1DialWheel(std::shared_ptr<const Timeline> timeline, DialWheelTable table)
    : Clip(std::move(timeline)), table_(std::move(table)), val_(table_.order.size(), false) {
  addFrameScript(1, [this] {
    stop();
    reset();
    MainFun();
  });
}

int L1DialWheel::roundAngle(double degrees) { return static_cast<int>(std::floor(degrees + 0.5)); }

double L1DialWheel::normalAngle(double degrees) {
  // `fmod` leaves a value strictly between -360 and 360, so one correction is enough: 620 gives
  // 260, then -100.
  double a = std::fmod(degrees, 360.0);
  if (a > 180) a -= 360;
  if (a <= -180) a += 360;
  return a;
}

void L1DialWheel::reset() {
  gx_ = 0;
  gy_ = 0;
  std::fill(val_.begin(), val_.end(), false);
  count_ = 0;
  // The probe only measures; it must never stand between the pointer and the disc.
  if (DisplayObject* ball = child("ball")) ball->mouseEnabled = false;
}

void L1DialWheel::MainFun() {
  wireButton(child("wheel"), this, &L1DialWheel::wheel_dwn, EventType::Press);
}

void L1DialWheel::wheel_dwn(Event&) {
  if (DisplayObject* ball = child("ball")) {
    ball->x = mouseX();
    ball->y = mouseY();
  }
  follow(true);
}

void L1DialWheel::follow(bool on) {
  following_ = on;
  Stage* s = stage();
  if (!s) return;
  if (!on) {
    s->removeEventListener(EventType::Move, moveId(this));
    s->removeEventListener(EventType::Release, releaseId(this));
    return;
  }
  s->addEventListener(EventType::Move, moveId(this), [this](Event& e) { EnterFrame(e); }, lifeGuard());
  s->addEventListener(EventType::Release, releaseId(this), [this](Event& e) { up_fun(e); }, lifeGuard());
}

void L1DialWheel::EnterFrame(Event&) {
  DisplayObject* wheel = child("wheel");
  DisplayObject* ball = child("ball");
  if (!wheel || !ball) return;
  const double px = mouseX();
  const double py = mouseY();
  ball->x = px;
  ball->y = py;
  // `gx_` is the angle before this move; off the disc, `gy_` keeps its value from the last move
  // that touched it.
  gx_ = roundAngle(wheel->rotation);
  if (ball->hitTestObject(*wheel)) {
    const double theta = std::atan2(py - wheel->y, px - wheel->x) * 180.0 / std::numbers::pi;
    // The added 90 makes straight up zero: a pointer above the centre has theta -90, giving 360,
    // then 0.
    wheel->rotation = normalAngle(360.0 + theta + 90.0);
    gy_ = roundAngle(wheel->rotation);
  }
  const bool onward = table_.clockwise ? gy_ > gx_ : gy_ <= gx_;
  if (!onward) return;
  countMarks();
  // With every mark counted but the hint unseen, dragging goes on, and a later onward move can
  // still finish.
  if (count_ < static_cast<int>(table_.order.size()) || !table_.hint || !*table_.hint) return;
  *table_.done = true;
  // Dropping the release listener first keeps `up_fun` from interrupting the opening.
  follow(false);
  if (Clip* d = dial()) d->gotoAndPlay(kDialOpeningLabel);
}

void L1DialWheel::countMarks() {
  auto* disc = dynamic_cast<Container*>(child("wheel"));
  DisplayObject* dd = disc ? disc->getChildByName("dd") : nullptr;
  if (!dd) return;
  for (std::size_t i = 0; i < table_.order.size(); ++i) {
    // A mark counts only after its predecessor, though one pass can count several that `dd`
    // touches together.
    if (val_[i] || (i > 0 && !val_[i - 1])) continue;
    DisplayObject* mark = child(table_.order[i]);
    if (mark && dd->hitTestObject(*mark)) {
      val_[i] = true;
      ++count_;
    }
  }
}

void L1DialWheel::up_fun(Event&) {
  // Showing the dials again discards this wheel: nothing may touch it after.
  std::shared_ptr<DisplayObject> hold = weak_from_this().lock();
  follow(false);
  if (Clip* d = dial()) {
    if (auto* marker = dynamic_cast<Clip*>(d->getChildByName("aa"))) marker->gotoAndStop(kMarkerDimLabel);
  }
  if (Clip* l = lock()) l->gotoAndStop(kLockDialsLabel);
}

Clip* L1DialWheel::lock() const { return dynamic_cast<Clip*>(parent()); }

Clip* L1DialWheel::dial() const {
  Clip* l = lock();
  return l ? dynamic_cast<Clip*>(l->getChildByName("d" + std::to_string(table_.dial))) : nullptr;
}

}  // namespace vel
