/*
 * Takes a lock from its cover to its wheels, then through an optional fade to an open frame that
 * sets the table's flags and prepares the prize. Each click on a wheel compares all the wheels
 * with the answers, and a match opens the lock only if every prerequisite flag is set. The solved
 * flag is set at once, but the frame changes after a short delay. Input is blocked during that
 * delay and again during the fade. The wrapper's back button is hidden while the wheels have their
 * own.
 */
#include "levels/level2/l2_wheel_lock.h"

#include "display/container.h"
#include "engine/inventory/inventory.h"
#include "engine/level_document.h"
#include "props/level_link.h"
#include "props/scene_wrapper.h"
#include "runtime/scheduler.h"
#include "runtime/services.h"
#include "runtime/tweens.h"

namespace vel {

L2WheelLock::L2WheelLock(std::shared_ptr<const Timeline> timeline, WheelLockTable table)
    : Clip(std::move(timeline)), table_(std::move(table)), prize_(*this, table_.lock.prize) {
  addFrameScript(kCoverFrame, [this] {
    stop();
    if (*table_.lock.solved) {
      gotoAndStop(kOpenLabel);
      return;
    }
    wire("cc", &L2WheelLock::mcss);
  });
  addFrameScript(kWheelFrame, [this] {
    stop();
    if (*table_.lock.solved) {
      gotoAndStop(kOpenLabel);
      return;
    }
    NumberFun();
    wire("Down_btn", &L2WheelLock::Down_btn_fun);
  });
  // The letter lock opens on frame 4 itself, so the fade is only there when the
  // open look is a frame of its own.
  if (!table_.fade.empty()) addFrameScript(kFadeFrame, [this] { fun1(); });
  addFrameScript(kOpenLabel, [this] {
    stop();
    for (bool* flag : table_.lock.setWhenOpen) *flag = true;
    prize_.setUp();
  });
}

void L2WheelLock::wire(const char* name, void (L2WheelLock::*handler)(Event&)) {
  if (DisplayObject* control = child(name)) {
    control->buttonMode = true;
    control->tabEnabled = false;
    control->addEventListener(EventType::Click, this, handler);
  }
}

void L2WheelLock::mcss(Event&) {
  if (currentFrame() != kCoverFrame) return;
  showWrapperBack(false);
  gotoAndStop(kWheelFrame);
}

void L2WheelLock::Down_btn_fun(Event&) {
  if (currentFrame() != kWheelFrame) return;
  showWrapperBack(true);
  gotoAndStop(kCoverFrame);
}

void L2WheelLock::NumberFun() {
  for (int k = 1; k <= wheelCount(); ++k) {
    if (Clip* d = wheel(k)) {
      // A wheel rests on its frame until tapped.
      d->stop();
      d->buttonMode = true;
      d->tabEnabled = false;
      d->addEventListener(EventType::Click, this, &L2WheelLock::FunCall);
    }
  }
}

void L2WheelLock::FunCall(Event& e) {
  Clip* d = e.currentTarget ? e.currentTarget->asClip() : nullptr;
  if (!d) return;
  // A wheel on its last frame stays there, but the tap still runs the test, so it can open a lock
  // whose prerequisites have been met since.
  if (d->currentFrame() < d->totalFrames()) d->nextFrame();
  NumberFunDone();
}

// Wheels count from 1 and answers from 0, so wheel 1 is held against the first answer. Solved is
// set before the delay, so a lock closed meanwhile shows its open frame next time.
void L2WheelLock::NumberFunDone() {
  for (int k = 1; k <= wheelCount(); ++k) {
    Clip* d = wheel(k);
    if (!d || d->currentFrame() != table_.lock.answers[k - 1]) return;
  }
  for (const bool* flag : table_.lock.prerequisites) {
    if (!*flag) return;
  }
  block_.begin(*this);
  if (!table_.lock.remover.empty()) {
    if (LevelDocument* level = levelOf(*this)) level->inventory().runRemover(table_.lock.remover);
  }
  for (int k = 1; k <= wheelCount(); ++k) {
    if (Clip* d = wheel(k)) {
      d->buttonMode = false;
      d->removeEventListener(EventType::Click, this, &L2WheelLock::FunCall);
    }
  }
  *table_.lock.solved = true;
  // Dropped with the lock if it is closed first; the block ends as the lock goes.
  services().scheduler.setTimeout(kOpeningDelayMs, Owner(this), [this] {
    showWrapperBack(true);
    block_.end();
    // With no overlays in the table this frame is itself the open look, so one jump serves both
    // kinds of lock.
    gotoAndStop(kFadeFrame);
  });
}

void L2WheelLock::fun1() {
  stop();
  block_.begin(*this);
  DisplayObject* lead = nullptr;
  for (const FadeOverlay& overlay : table_.fade) {
    DisplayObject* o = child(overlay.name);
    if (!o) continue;
    // Fading in starts from clear; fading out starts from the drawn alpha.
    if (overlay.to > 0) o->alpha = 0;
    const bool isLead = !lead;
    // Only the first overlay found carries the end callback, so Fun2 runs once however many fade;
    // they all take the same time.
    if (isLead) lead = o;
    services().tweens.to(o, kFadeSeconds, TweenValues{.alpha = overlay.to},
                         {.onComplete = isLead ? std::function<void()>([this] { Fun2(); }) : std::function<void()>(),
                          .owner = Owner(this)});
  }
  // With no overlay found no tween would call back, and the input block would stay on.
  if (!lead) Fun2();
}

void L2WheelLock::Fun2() {
  block_.end();
  for (const FadeOverlay& overlay : table_.fade) {
    if (DisplayObject* o = child(overlay.name)) o->alpha = overlay.to;
  }
  gotoAndStop(kOpenLabel);
}

// Lock, spot, hub, wrapper.
SceneWrapper* L2WheelLock::wrapper() const {
  // The search starts at the parent and climbs until a wrapper is found or the parents run out,
  // which gives null.
  for (Container* up = parent(); up; up = up->parent()) {
    if (auto* w = dynamic_cast<SceneWrapper*>(up)) return w;
  }
  return nullptr;
}

void L2WheelLock::showWrapperBack(bool shown) const {
  if (SceneWrapper* w = wrapper()) {
    if (DisplayObject* back = w->backButton()) back->visible = shown;
  }
}

}  // namespace vel
