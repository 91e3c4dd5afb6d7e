/*
 * Drives a lock close-up through frame scripts for its cover, its face, an optional fade or played
 * stretch, and its open look. Showing the face clears the press order and wires the digits; a tap
 * then steps a digit or records a press and has the whole answer checked. A right answer with its
 * prerequisites set marks the lock solved, and the opening follows at once or after a delay. The
 * delay, the fade and the played stretch share one input block, which the open look ends however
 * it was reached.
 */
#include "props/code_lock.h"

#include "engine/inventory/inventory.h"
#include "engine/level_document.h"
#include "props/buttons.h"
#include "props/level_link.h"
#include "props/scene_wrapper.h"
#include "runtime/scheduler.h"
#include "runtime/services.h"
#include "runtime/tweens.h"

namespace vel {
namespace {

// Outlives every call, so pressesOf can return a reference for a lock that has no press order.
const std::vector<int> kNoOrder;

const std::vector<int>& pressesOf(const LockTable& table) {
  const auto* entered = std::get_if<EnteredAnswer>(&table.solution);
  const auto* order = entered ? std::get_if<ButtonOrder>(&entered->answer) : nullptr;
  return order ? order->presses : kNoOrder;
}

}  // namespace

const std::vector<int>* digitAnswers(const LockTable& table) {
  const auto* entered = std::get_if<EnteredAnswer>(&table.solution);
  const auto* digits = entered ? std::get_if<DigitFrames>(&entered->answer) : nullptr;
  return digits ? &digits->answers : nullptr;
}

int digitCount(const LockTable& table) {
  if (const std::vector<int>* answers = digitAnswers(table)) return static_cast<int>(answers->size());
  return PressOrder(pressesOf(table)).buttons();
}

const Cover* coverOf(const LockTable& table) { return std::get_if<Cover>(&table.cover); }

CodeLock::CodeLock(std::shared_ptr<const Timeline> timeline, LockTable table)
    : Clip(std::move(timeline)),
      table_(std::move(table)),
      openFrame_(frameNumber(this->timeline(), table_.opening.look)),
      prize_(*this, table_.prize),
      order_(pressesOf(table_)) {
  if (const Cover* cover = coverOf(table_)) {
    addFrameScript(kCoverFrame, [this, control = cover->control] {
      stop();
      // By now skipped() has sent the clip to the open look, so the cover's control must not be
      // wired.
      if (skipped()) return;
      wireButton(child(control), this, &CodeLock::mcss);
    });
  }
  addFrameScript(faceFrame(table_), [this] {
    stop();
    if (skipped()) return;
    NumberFun();
    if (ownBack()) wireButton(child("Down_btn"), this, &CodeLock::Down_btn_fun);
  });
  // The opening may also be played by a puzzle on the face.
  if (const std::optional<PlayedOpening>& played = table_.opening.played) {
    openingFrom_ = frameNumber(this->timeline(), played->from);
    if (const auto* until = std::get_if<InputOffUntil>(&played->input)) {
      openingLast_ = frameNumber(this->timeline(), until->frame);
    } else if (std::holds_alternative<InputOffToEnd>(played->input)) {
      // With the open look on frame 20, input comes back on frame 19.
      openingLast_ = openFrame_ - 1;
    }
    // An opening that keeps input on needs no script of its own.
    if (openingLast_ > 0) {
      addFrameScript(openingFrom_, [this] { block_.begin(*this); });
      addFrameScript(openingLast_, [this] { block_.end(); });
    }
  }
  // Without a fade of its own, frame 4 is the open look itself.
  if (!table_.opening.fade.empty()) addFrameScript(kOpenFrame, [this] { fadeOverlays(); });
  addFrameScript(openFrame_, [this] { opened(); });
}

bool CodeLock::ownBack() const {
  const Cover* cover = coverOf(table_);
  return cover && cover->ownBack;
}

// Reads the solved flag through its pointer, so a table that skips must name one. On true the clip
// has already moved, and the calling script must do nothing more.
bool CodeLock::skipped() {
  if (!table_.skipsWhenSolved || !*table_.solved) return false;
  goOpen();
  return true;
}

void CodeLock::goOpen() { gotoAndStop(openFrame_); }

void CodeLock::opened() {
  stop();
  block_.end();
  for (bool* flag : table_.setWhenOpen) *flag = true;
  prize_.setUp();
}

void CodeLock::mcss(Event&) {
  // A click handled after the lock has left the cover must not pull it back to the face.
  if (currentFrame() != kCoverFrame) return;
  if (ownBack()) SceneWrapper::showBack(*this, false);
  gotoAndStop(faceFrame(table_));
}

void CodeLock::Down_btn_fun(Event&) {
  if (currentFrame() != faceFrame(table_)) return;
  SceneWrapper::showBack(*this, true);
  gotoAndStop(kCoverFrame);
}

void CodeLock::NumberFun() {
  order_.clear();
  for (int k = 1; k <= digitCount(); ++k) {
    if (Clip* d = digit(k)) {
      // A digit has no script of its own: it rests on its frame until tapped.
      d->stop();
      wireButton(d, this, &CodeLock::FunCall);
    }
  }
}

void CodeLock::FunCall(Event& e) {
  Clip* d = e.currentTarget ? e.currentTarget->asClip() : nullptr;
  if (!d) return;
  const EnteredAnswer* answer = entered();
  if (!answer) return;
  if (!answer->stepSound.empty()) {
    if (LevelDocument* level = levelOf(*this)) level->playSound(answer->stepSound);
  }
  if (std::holds_alternative<ButtonOrder>(answer->answer)) {
    order_.press(*d);
  } else {
    d->nextFrame();
  }
  NumberFunDone();
}

// For digit frames {2, 5, 1} this holds only with d1 on frame 2, d2 on 5 and d3 on 1. The digit
// count is the size of that list, so answers[k - 1] stays in range, and a missing digit clip
// counts as a wrong answer.
bool CodeLock::answered() const {
  const EnteredAnswer* answer = entered();
  if (!answer) return false;
  if (std::holds_alternative<ButtonOrder>(answer->answer)) return order_.matched();
  const std::vector<int>& answers = std::get<DigitFrames>(answer->answer).answers;
  // Without this an empty list would pass, since the loop below would have nothing to compare.
  if (answers.empty()) return false;
  for (int k = 1; k <= digitCount(); ++k) {
    Clip* d = digit(k);
    if (!d || d->currentFrame() != answers[k - 1]) return false;
  }
  return true;
}

void CodeLock::NumberFunDone() {
  if (!answered()) return;
  const EnteredAnswer& answer = *entered();
  // An unset flag returns before anything has changed: the lock stays unsolved and its digits stay
  // wired.
  for (const bool* flag : answer.prerequisites) {
    if (!*flag) return;
  }
  // A lock that plays its opening keeps input on until the opening starts.
  if (!table_.opening.played && answer.waitMs > 0) block_.begin(*this);
  if (LevelDocument* level = levelOf(*this)) {
    Inventory& inventory = level->inventory();
    answer.bar.runOn(inventory);
    for (const ListedSpot& retired : answer.retiresSpots) inventory.MarrSpliceFun(retired.list, retired.spot);
  }
  // Taps must stop here, before the wait: another one that left the answer standing would run the
  // bar action again and set a second timer.
  for (int k = 1; k <= digitCount(); ++k) unwireButton(digit(k), this, &CodeLock::FunCall);
  *table_.solved = true;
  if (ownBack()) SceneWrapper::showBack(*this, true);
  // Zero opens within the tap itself; the default of 200 goes through the timer below.
  if (answer.waitMs == 0) {
    playOpening();
    return;
  }
  // Dropped with the lock if it is closed first; the block ends as the lock goes.
  services().scheduler.setTimeout(answer.waitMs, Owner(this), [this] { playOpening(); });
}

void CodeLock::playOpening() {
  if (table_.opening.played) {
    // Input stays off until the opening's last frame.
    gotoAndPlay(openingFrom_);
    return;
  }
  // The delay's block ends before the move, so that the fade on frame 4 can begin one of its own.
  block_.end();
  // Frame 4 fades the overlays before the open look; without a fade it is the open look.
  if (table_.opening.fade.empty()) {
    goOpen();
  } else {
    gotoAndStop(kOpenFrame);
  }
}

// All overlays fade for the same time, so one completion is enough to end the fade. The first
// overlay found carries it: if the first of three names has no child, the second leads.
void CodeLock::fadeOverlays() {
  stop();
  block_.begin(*this);
  DisplayObject* lead = nullptr;
  for (const FadeOverlay& overlay : table_.opening.fade) {
    DisplayObject* o = child(overlay.name);
    if (!o) continue;
    // Fading in starts from clear; fading out starts from the drawn alpha.
    if (overlay.to > 0) o->alpha = 0;
    const bool isLead = !lead;
    if (isLead) lead = o;
    services().tweens.to(o, kFadeSeconds, TweenValues{.alpha = overlay.to},
                         {.onComplete = isLead ? std::function<void()>([this] { fadeDone(); }) : std::function<void()>(),
                          .owner = Owner(this)});
  }
  // With no overlay found there is no tween to report back, and the lock would stay on frame 4
  // with input off.
  if (!lead) fadeDone();
}

// Sets the final alphas directly, so the result does not depend on the other tweens having taken
// their last step when the lead one completes.
void CodeLock::fadeDone() {
  for (const FadeOverlay& overlay : table_.opening.fade) {
    if (DisplayObject* o = child(overlay.name)) o->alpha = overlay.to;
  }
  goOpen();
}

}  // namespace vel
