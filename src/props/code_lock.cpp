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

CodeLock::CodeLock(std::shared_ptr<const Timeline> timeline, LockTable table)
    : Clip(std::move(timeline)),
      table_(std::move(table)),
      openFrame_(frameNumber(this->timeline(), table_.openLabel)),
      prize_(*this, table_.prize),
      order_(table_.pressOrder) {
  if (!table_.cover.empty()) {
    addFrameScript(kCoverFrame, [this] {
      stop();
      if (skipped()) return;
      wireButton(child(table_.cover), this, &CodeLock::mcss);
    });
  }
  addFrameScript(faceFrame(table_), [this] {
    stop();
    if (skipped()) return;
    NumberFun();
    if (table_.ownBack) wireButton(child("Down_btn"), this, &CodeLock::Down_btn_fun);
  });
  // The opening may also be played by a puzzle on the face.
  if (table_.opening) {
    openingFrom_ = frameNumber(this->timeline(), table_.opening->from);
    openingLast_ = table_.opening->last ? frameNumber(this->timeline(), *table_.opening->last) : openFrame_ - 1;
    if (table_.opening->blocksInput) addFrameScript(openingFrom_, [this] { block_.begin(*this); });
    addFrameScript(openingLast_, [this] { block_.end(); });
  }
  // Without a fade of its own, frame 4 is the open look itself.
  if (!table_.fade.empty()) addFrameScript(kOpenFrame, [this] { fadeOverlays(); });
  addFrameScript(openFrame_, [this] { opened(); });
}

int CodeLock::digitCount() const {
  return table_.pressOrder.empty() ? static_cast<int>(table_.answers.size()) : order_.buttons();
}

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
  if (currentFrame() != kCoverFrame) return;
  if (table_.ownBack) SceneWrapper::showBack(*this, false);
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
  if (!table_.stepSound.empty()) {
    if (LevelDocument* level = levelOf(*this)) level->playSound(table_.stepSound);
  }
  if (table_.pressOrder.empty()) {
    d->nextFrame();
  } else {
    order_.press(*d);
  }
  NumberFunDone();
}

bool CodeLock::answered() const {
  if (!table_.pressOrder.empty()) return order_.matched();
  if (table_.answers.empty()) return false;
  for (int k = 1; k <= digitCount(); ++k) {
    Clip* d = digit(k);
    if (!d || d->currentFrame() != table_.answers[k - 1]) return false;
  }
  return true;
}

void CodeLock::NumberFunDone() {
  if (!answered()) return;
  for (const bool* flag : table_.prerequisites) {
    if (!*flag) return;
  }
  // A lock that plays its opening keeps input on until the opening starts.
  if (!table_.opening && table_.openingDelayMs > 0) block_.begin(*this);
  if (LevelDocument* level = levelOf(*this)) {
    if (table_.remover) table_.remover.runOn(level->inventory());
    if (table_.onOpen) table_.onOpen(level->inventory());
  }
  for (int k = 1; k <= digitCount(); ++k) unwireButton(digit(k), this, &CodeLock::FunCall);
  *table_.solved = true;
  if (table_.ownBack) SceneWrapper::showBack(*this, true);
  if (table_.openingDelayMs == 0) {
    playOpening();
    return;
  }
  // Dropped with the lock if it is closed first; the block ends as the lock goes.
  services().scheduler.setTimeout(table_.openingDelayMs, Owner(this), [this] { playOpening(); });
}

void CodeLock::playOpening() {
  if (table_.opening) {
    // Input stays off until the opening's last frame.
    gotoAndPlay(openingFrom_);
    return;
  }
  block_.end();
  // Frame 4 fades the overlays before the open look; without a fade it is the open look.
  if (table_.fade.empty()) {
    goOpen();
  } else {
    gotoAndStop(kOpenFrame);
  }
}

void CodeLock::fadeOverlays() {
  stop();
  block_.begin(*this);
  DisplayObject* lead = nullptr;
  for (const FadeOverlay& overlay : table_.fade) {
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
  if (!lead) fadeDone();
}

void CodeLock::fadeDone() {
  for (const FadeOverlay& overlay : table_.fade) {
    if (DisplayObject* o = child(overlay.name)) o->alpha = overlay.to;
  }
  goOpen();
}

}  // namespace vel
