/*
 * Runs a lock whose dials are stepped by tapping and whose rewards appear once it has opened. The
 * cover leads to the dials, each tap steps one dial and then tests the whole combination, and a
 * match sets the solved flag and starts the opening after a short delay. Progress lives in flags
 * owned elsewhere and reached through the table's pointers, so a rebuilt close-up picks up where
 * it was; those flags must outlive the clip. Input is blocked from the start of the opening until
 * the table's chosen frame.
 */
#include "levels/level3/l3_dial_lock.h"

#include "engine/level_document.h"
#include "levels/level3/l3_scene_hub.h"
#include "levels/level3/l3_scene_wrapper.h"
#include "props/level_link.h"
#include "runtime/scheduler.h"
#include "runtime/services.h"

namespace vel {

L3DialLock::L3DialLock(std::shared_ptr<const Timeline> timeline, L3DialLockTable table)
    : Clip(std::move(timeline)), table_(std::move(table)) {
  addFrameScript(kCoverFrame, [this] {
    stop();
    // A solved lock skips both the cover and the opening, so the rewards left behind are offered
    // at once.
    if (*table_.solved) {
      gotoAndStop("end");
      return;
    }
    wire(child("mc"), &L3DialLock::mc_fun);
  });
  addFrameScript(kDialsFrame, [this] {
    stop();
    for (int k = 1; k <= dialCount(); ++k) {
      if (Clip* d = dial(k)) {
        d->stop();  // a dial rests on its frame until tapped
        wire(d, &L3DialLock::dial_fun);
      }
    }
    wire(child("Down_btn"), &L3DialLock::down_fun);
  });
  addFrameScript(kOpeningFrom, [this] { block_.begin(*this); });
  addFrameScript(table_.inputOnFrame, [this] { block_.end(); });
  // A resumed lock lands here without passing the opening frames, so the block may be ended
  // without having begun, or ended a second time after inputOnFrame.
  addFrameScript("end", [this] {
    stop();
    block_.end();
    offerRewards();
  });
}

void L3DialLock::wire(DisplayObject* target, void (L3DialLock::*tap)(Event&), EventType type) {
  if (!target) return;
  target->buttonMode = true;
  target->tabEnabled = false;
  target->addEventListener(type, this, tap);
}

void L3DialLock::showWrapperBack(bool shown) {
  L3SceneHub* hub = L3SceneHub::of(*this);
  L3SceneWrapper* wrapper = hub ? hub->wrapper() : nullptr;
  if (DisplayObject* back = wrapper ? wrapper->backButton() : nullptr) back->visible = shown;
}

void L3DialLock::mc_fun(Event&) {
  showWrapperBack(false);
  gotoAndStop(kDialsFrame);
}

void L3DialLock::down_fun(Event&) {
  showWrapperBack(true);
  gotoAndStop(kCoverFrame);
}

// The dial is stepped before the test, so opens() sees the frame the player has just reached.
void L3DialLock::dial_fun(Event& e) {
  Clip* d = e.currentTarget ? e.currentTarget->asClip() : nullptr;
  if (!d) return;
  if (LevelDocument* level = levelOf(*this)) level->playSound("click");
  d->nextFrame();
  if (opens()) open();
}

// Dials count from 1 and answers from 0: with answers {3, 1}, d1 must show frame 3 and d2 frame 1.
// A missing dial keeps the lock shut. Prerequisites are read here only, on a tap, so one that is
// set later needs another tap to open the lock.
bool L3DialLock::opens() const {
  for (int k = 1; k <= dialCount(); ++k) {
    Clip* d = dial(k);
    if (!d || d->currentFrame() != table_.answers[k - 1]) return false;
  }
  for (const bool* flag : table_.prerequisites) {
    if (!*flag) return false;
  }
  return true;
}

// The solved flag is set before the delay, so leaving the spot early still counts as solved and
// the next visit goes straight to "end".
void L3DialLock::open() {
  *table_.solved = true;
  if (LevelDocument* level = levelOf(*this); level && table_.bookkeeping) table_.bookkeeping(level->inventory());
  // Taps come off the dials now, so the combination can't be changed while the opening waits.
  for (int k = 1; k <= dialCount(); ++k) {
    if (Clip* d = dial(k)) {
      d->buttonMode = false;
      d->removeEventListener(EventType::Click, this, &L3DialLock::dial_fun);
    }
  }
  // Undoes the hiding done in mc_fun, since opening leaves the dials without going through
  // down_fun.
  showWrapperBack(true);
  // Dropped with the lock if the spot is closed first.
  services().scheduler.setTimeout(kOpeningDelayMs, Owner(this), [this] { gotoAndPlay(kOpeningFrom); });
}

void L3DialLock::offerRewards() {
  for (const L3DialReward& reward : table_.rewards) {
    DisplayObject* r = child(reward.name);
    if (!r) continue;
    r->tabEnabled = false;
    if (*reward.taken) {
      r->visible = false;
    } else {
      wire(r, &L3DialLock::reward_fun, EventType::Press);
    }
  }
}

void L3DialLock::reward_fun(Event& e) {
  if (!e.currentTarget) return;
  for (const L3DialReward& reward : table_.rewards) {
    if (reward.name == e.currentTarget->name && !*reward.taken) {
      take(reward);
      return;
    }
  }
}

// Marks the reward as taken before the spot is checked, so the last one counts itself. Without its
// child or the level nothing changes, and the reward stays on offer.
void L3DialLock::take(const L3DialReward& reward) {
  DisplayObject* r = child(reward.name);
  LevelDocument* level = levelOf(*this);
  if (!r || !level) return;
  if (DisplayObject* marker = level->getChildByName("called1")) {
    const Point at = localToGlobal(Point{r->x, r->y});
    marker->x = at.x;
    marker->y = at.y;
  }
  *reward.taken = true;
  r->removeEventListener(EventType::Press, this, &L3DialLock::reward_fun);
  r->buttonMode = false;
  // The count picks the inventory call: from 0 it becomes 1 and subtakeInv runs, from 1 it becomes
  // 2 and subtakeInv1 runs. An uncounted reward uses subtakeInv.
  if (reward.count && *reward.count > 0) {
    *reward.count += 1;
    level->subtakeInv1(reward.item);
  } else {
    if (reward.count) *reward.count += 1;
    level->subtakeInv(reward.item);
  }
  bool allTaken = true;
  for (const L3DialReward& other : table_.rewards) allTaken = allTaken && *other.taken;
  if (allTaken) {
    if (L3SceneHub* hub = L3SceneHub::of(*this)) hub->arrSpliceFun(table_.spot);
  }
  r->visible = false;
}

L3DialLockView::L3DialLockView(std::shared_ptr<const Timeline> timeline, bool* solved, std::vector<bool*> rewardsTaken)
    : Clip(std::move(timeline)) {
  addFrameScript(1, [this, solved] {
    stop();
    if (*solved) gotoAndStop("end");
  });
  addFrameScript("end", [this, rewardsTaken] {
    stop();
    // Flags pair with children by position, the first with "pt1" and the second with "pt2", so the
    // caller's order matters.
    for (std::size_t k = 0; k < rewardsTaken.size(); ++k) {
      if (DisplayObject* r = child("pt" + std::to_string(k + 1))) {
        r->tabEnabled = false;
        if (*rewardsTaken[k]) r->visible = false;
      }
    }
  });
}

}  // namespace vel
