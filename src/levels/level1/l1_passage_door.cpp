/*
 * A two-frame door: the first tap sets the flag and, after a short wait with input blocked, moves
 * to the open frame, where the next tap sends the level to the scene behind. The flag is kept
 * outside the door, so a door built again while it is set skips straight to the open frame. Both
 * paths through openFun end in opened(), which lifts the input block.
 */
#include "levels/level1/l1_passage_door.h"

#include "content/behaviour_registry.h"
#include "engine/level_document.h"
#include "engine/state/my_var1.h"
#include "props/buttons.h"
#include "props/level_link.h"
#include "runtime/services.h"
#include "runtime/tweens.h"

namespace vel {

L1PassageDoor::L1PassageDoor(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(kShutFrame, [this] {
    stop();
    if (MyVar1::dooropen) {
      gotoAndStop(kOpenFrame);
      return;
    }
    if (DisplayObject* lock = child("lock")) lock->alpha = 1;
    wireButton(child("cc"), this, &L1PassageDoor::openFun);
  });
  addFrameScript(kOpenFrame, [this] {
    stop();
    wireButton(child("cc"), this, &L1PassageDoor::goFun);
  });
}

void L1PassageDoor::openFun(Event&) {
  if (currentFrame() != kShutFrame || MyVar1::dooropen) return;
  // Set before the wait, so a door left during it is found open next time.
  MyVar1::dooropen = true;
  block_.begin(*this);
  // The shut door is opaque already: the tween only holds the opening for its time.
  DisplayObject* lock = child("lock");
  if (!lock) {
    opened();
    return;
  }
  services().tweens.to(lock, kOpeningSeconds, TweenValues{.alpha = 1.0},
                       {.onComplete = [this] { opened(); }, .owner = Owner(this)});
}

void L1PassageDoor::opened() {
  block_.end();
  if (DisplayObject* lock = child("lock")) lock->alpha = 0;
  gotoAndStop(kOpenFrame);
}

void L1PassageDoor::goFun(Event&) {
  // Both frames wire a `cc`, each to its own handler, so each handler checks its frame.
  if (currentFrame() != kOpenFrame) return;
  // Going on discards this door with its scene: nothing of it is touched after.
  if (LevelDocument* level = levelOf(*this)) level->gotoAndStop(kBehindLabel);
}

void registerL1PassageDoor(BehaviourRegistry& registry) {
  registry.bind<L1PassageDoor>("L1PassageDoor")
      .childrenOn(L1PassageDoor::kShutFrame, {"cc", "lock"})
      .childrenOn(L1PassageDoor::kOpenFrame, {"cc"});
}

}  // namespace vel
