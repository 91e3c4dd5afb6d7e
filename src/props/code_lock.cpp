#include "props/code_lock.h"

#include "engine/inventory/inventory.h"
#include "engine/level_document.h"
#include "props/level_link.h"
#include "runtime/scheduler.h"
#include "runtime/services.h"

namespace vel {

CodeLock::CodeLock(std::shared_ptr<const Timeline> timeline, LockTable table)
    : Clip(std::move(timeline)), table_(std::move(table)), prize_(*this, table_.prize) {
  addFrameScript(kCoverFrame, [this] {
    stop();
    if (*table_.solved) {
      gotoAndStop(kOpenFrame);
      return;
    }
    if (DisplayObject* cover = child("cc")) {
      cover->buttonMode = true;
      cover->tabEnabled = false;
      cover->addEventListener(EventType::Click, this, &CodeLock::mcss);
    }
  });
  addFrameScript(kFaceFrame, [this] {
    stop();
    if (*table_.solved) {
      gotoAndStop(kOpenFrame);
      return;
    }
    NumberFun();
  });
  addFrameScript(kOpenFrame, [this] {
    stop();
    for (bool* flag : table_.setWhenOpen) *flag = true;
    prize_.setUp();
  });
}

void CodeLock::mcss(Event&) { gotoAndStop(kFaceFrame); }

void CodeLock::NumberFun() {
  for (int k = 1; k <= digitCount(); ++k) {
    if (Clip* d = digit(k)) {
      // A digit has no script of its own: it rests on its frame until tapped.
      d->stop();
      d->buttonMode = true;
      d->tabEnabled = false;
      d->addEventListener(EventType::Click, this, &CodeLock::FunCall);
    }
  }
}

void CodeLock::FunCall(Event& e) {
  Clip* d = e.currentTarget ? e.currentTarget->asClip() : nullptr;
  if (!d) return;
  d->nextFrame();
  NumberFunDone();
}

void CodeLock::NumberFunDone() {
  for (int k = 1; k <= digitCount(); ++k) {
    Clip* d = digit(k);
    if (!d || d->currentFrame() != table_.answers[k - 1]) return;
  }
  for (const bool* flag : table_.prerequisites) {
    if (!*flag) return;
  }
  block_.begin(*this);
  if (!table_.remover.empty()) {
    if (LevelDocument* level = levelOf(*this)) level->inventory().runRemover(table_.remover);
  }
  for (int k = 1; k <= digitCount(); ++k) {
    if (Clip* d = digit(k)) {
      d->buttonMode = false;
      d->removeEventListener(EventType::Click, this, &CodeLock::FunCall);
    }
  }
  *table_.solved = true;
  // Dropped with the lock if it is closed first; the block ends as the lock goes.
  services().scheduler.setTimeout(kOpeningDelayMs, Owner(this), [this] {
    block_.end();
    gotoAndStop(kOpenFrame);
  });
}

}  // namespace vel
