#include "props/passage_door.h"

#include "engine/level_document.h"
#include "props/buttons.h"
#include "props/level_link.h"
#include "runtime/services.h"
#include "runtime/tweens.h"

namespace vel {

PassageDoor::PassageDoor(std::shared_ptr<const Timeline> timeline, PassageTable table)
    : Clip(std::move(timeline)), table_(std::move(table)) {
  addFrameScript(kShutFrame, [this] {
    stop();
    if (!table_.opened) return;
    if (*table_.opened) {
      gotoAndStop(kOpenFrame);
      return;
    }
    if (DisplayObject* lock = child("lock")) lock->alpha = 1;
    wireButton(child("cc"), this, &PassageDoor::openFun);
  });
  addFrameScript(kOpenFrame, [this] {
    stop();
    wireButton(child("cc"), this, &PassageDoor::goFun);
  });
}

void PassageDoor::openFun(Event&) {
  if (currentFrame() != kShutFrame || !table_.opened || *table_.opened) return;
  *table_.opened = true;
  block_.begin(*this);
  // The shut look is opaque already: the tween only holds the opening for its time.
  DisplayObject* lock = child("lock");
  if (!lock) {
    opened();
    return;
  }
  services().tweens.to(lock, table_.openingSeconds, TweenValues{.alpha = 1.0},
                       {.onComplete = [this] { opened(); }, .owner = Owner(this)});
}

void PassageDoor::opened() {
  block_.end();
  if (DisplayObject* lock = child("lock")) lock->alpha = 0;
  gotoAndStop(kOpenFrame);
}

void PassageDoor::goFun(Event&) {
  if (currentFrame() != kOpenFrame) return;
  // Going on discards this passage with its scene: nothing of it is touched after.
  if (LevelDocument* level = levelOf(*this)) level->gotoAndStop(table_.behind);
}

}  // namespace vel
