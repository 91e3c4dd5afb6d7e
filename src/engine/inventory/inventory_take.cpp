/*
 * Plays the picture of a taken item and hands over to the bar. subtakeInv adds the item to the
 * held list and runs through zoomfun12, zoomfun131 and zoomfun1; subtakeInv1 adds nothing itself
 * and runs through zoomfun123. Both paths meet in forloop2, and funloop then grows an icon and
 * turns input on again. beginTake raises takeSerial_, and each delayed step carries the number of
 * its own take and asks current() before going on, so that steps of different takes do not mix.
 */
#include "engine/inventory/inventory.h"

#include "runtime/scheduler.h"
#include "runtime/services.h"
#include "runtime/tweens.h"

namespace vel {
namespace {

constexpr Point kCentre{390, 200};  // where the picture shows before it flies on
constexpr Point kBarEntry{40, 90};  // where it enters the bar
constexpr double kOffStage = -500;

}  // namespace

void Inventory::beginTake(int item) {
  site_.DisabledFunc();
  site_.playSound("object");
  takenItem_ = item;
  site_.takeStageCount() = 0;  // a take cut short by another leaves no half count
  ++takeSerial_;
  takeRunning_ = true;
}

// Gives false before changing anything when the picture or the burst is missing, and the callers
// then start no tweens. The item number is also the picture's frame: item 7 shows frame 7.
bool Inventory::placeTakePicture(int item, Point at, double scale) {
  Clip* picture = bar_.picture();
  Clip* burst = bar_.burst();
  if (!picture || !burst) return false;
  picture->alpha = 1;
  picture->visible = true;
  picture->gotoAndStop(item);
  picture->x = at.x;
  picture->y = at.y;
  picture->scaleX = picture->scaleY = scale;
  burst->x = kCentre.x;
  burst->y = kCentre.y;
  return true;
}

void Inventory::subtakeInv(int item) {
  beginTake(item);
  HeldList list = held();
  // The newest item goes first: taking 8 while holding 3, 5 gives 8, 3, 5. funloop relies on this
  // when it grows the icon at index 0.
  list.pushFront(item);
  bar_.clearIcons();
  bar_.clearHeldSlots(list);
  if (Clip* icon = bar_.icon(item)) icon->y = 74.2;

  if (!placeTakePicture(item, {document_.mouseX(), document_.mouseY()}, 0)) return;
  Clip* picture = bar_.picture();
  Clip* burst = bar_.burst();
  burst->alpha = 0;
  burst->scaleX = burst->scaleY = 1.2;

  Tweens& tweens = services().tweens;
  const unsigned take = takeSerial_;
  auto stageEnd = [this, take] {
    if (current(take)) zoomfun12();
  };
  // This tween has no onComplete, so it does not count towards the two ends that zoomfun12 waits
  // for.
  if (Container* content = bar_.content()) tweens.to(content, 0.2, {.y = 0}, {.owner = Owner(&document_)});
  tweens.to(burst, 0.3, {.alpha = 0.7}, {.onComplete = stageEnd, .owner = Owner(&document_)});
  tweens.to(picture, 0.3, {.x = kCentre.x, .y = kCentre.y, .scaleX = 1.5, .scaleY = 1.5},
            {.onComplete = stageEnd, .owner = Owner(&document_)});
}

// Called once by each of the two first-stage tweens. The first call makes the count 1 and returns;
// the second makes it 2, sets it back to 0 and starts the burst, whichever tween ended last.
void Inventory::zoomfun12() {
  int& zm = site_.takeStageCount();
  if (++zm != 2) return;
  zm = 0;
  Clip* burst = bar_.burst();
  if (!burst) return;
  burst->x = kCentre.x;
  burst->y = kCentre.y;
  burst->scaleX = burst->scaleY = 1.2;
  const unsigned take = takeSerial_;
  services().tweens.to(burst, 0.3, {.scaleX = 1, .scaleY = 1, .alpha = 1},
                       {.ease = Ease::BounceOut,
                        .onComplete = [this, take] { if (current(take)) zoomfun131(); },
                        .owner = Owner(&document_)});
}

void Inventory::zoomfun131() {
  const unsigned take = takeSerial_;
  services().scheduler.setTimeout(100, Owner(&document_), [this, take] {
    if (current(take)) zoomfun1();
  });
}

void Inventory::zoomfun1() {
  if (Clip* burst = bar_.burst()) burst->x = kOffStage;
  Clip* picture = bar_.picture();
  if (!picture) return;
  const unsigned take = takeSerial_;
  services().tweens.to(picture, 0.4, {.scaleX = 0.4, .scaleY = 0.4},
                       {.ease = Ease::SineIn,
                        .path = kBarEntry,
                        .onComplete = [this, take] { if (current(take)) forloop2(); },
                        .owner = Owner(&document_)});
}

// The picture swells at the centre from 1 to 1.8 and shrinks back to 1, without the flight to the
// bar that subtakeInv gives it.
void Inventory::subtakeInv1(int item) {
  beginTake(item);
  bar_.clearIcons();
  bar_.clearHeldSlots(held());
  if (!placeTakePicture(item, kCentre, 1)) return;
  same_obj_funs();
  const unsigned take = takeSerial_;
  services().tweens.to(bar_.picture(), 0.4, {.scaleX = 1.8, .scaleY = 1.8},
                       {.onComplete = [this, take] { if (current(take)) zoomfun123(); },
                        .owner = Owner(&document_)});
}

void Inventory::zoomfun123() {
  Clip* picture = bar_.picture();
  if (!picture) return;
  const unsigned take = takeSerial_;
  services().tweens.to(picture, 0.4, {.scaleX = 1, .scaleY = 1},
                       {.onComplete = [this, take] { if (current(take)) forloop2(); },
                        .owner = Owner(&document_)});
}

void Inventory::forloop2() {
  if (Clip* picture = bar_.picture()) {
    picture->x = kOffStage;
    picture->scaleX = picture->scaleY = 1;
  }
  if (Clip* burst = bar_.burst()) burst->x = kOffStage;
  refreshCountsAfterTake();
  relay();
  funloop();
}

// Grows the first held icon from 0.8, unless retakeGrowths names the taken item. With 8, 3, 5 held
// and 3 taken, an entry for 3 starting at 0.6 grows icon 3 from 0.6; without it icon 8 grows. If
// several entries match, the last one wins.
void Inventory::funloop() {
  HeldList list = held();
  int grows = list.empty() ? 0 : list.at(0);
  double from = 0.8;
  Ease ease = Ease::BounceOut;
  for (const RetakeGrowth& growth : rules().retakeGrowths) {
    if (growth.item != takenItem_) continue;
    grows = takenItem_;
    from = growth.from;
    ease = growth.ease;
  }
  const unsigned take = takeSerial_;
  auto done = [this, take] {
    if (!current(take)) return;
    takeRunning_ = false;
    site_.EnabledFunc();
  };
  Clip* icon = grows > 0 ? bar_.icon(grows) : nullptr;
  // With no icon there is no tween to call done, so it is called directly; otherwise input would
  // stay off.
  if (!icon) {
    done();
    return;
  }
  icon->scaleX = icon->scaleY = from;
  services().tweens.to(icon, 0.5, {.scaleX = 1, .scaleY = 1}, {.ease = ease, .onComplete = done, .owner = Owner(&document_)});
}

}  // namespace vel
