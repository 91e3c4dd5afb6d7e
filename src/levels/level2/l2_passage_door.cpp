#include "levels/level2/l2_passage_door.h"

#include "engine/level_document.h"
#include "props/level_link.h"

namespace vel {

L2PassageDoor::L2PassageDoor(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(kShutFrame, [this] { stop(); });
  addFrameScript(kOpenFrame, [this] {
    stop();
    if (DisplayObject* area = child("cc")) {
      area->buttonMode = true;
      area->tabEnabled = false;
      area->addEventListener(EventType::Click, this, &L2PassageDoor::goFun);
    }
  });
}

void L2PassageDoor::goFun(Event&) {
  if (currentFrame() != kOpenFrame) return;
  // Going on discards this passage with its scene: nothing of it is touched after.
  if (LevelDocument* level = levelOf(*this)) level->gotoAndStop(kBehindLabel);
}

}  // namespace vel
