/*
 * Holds a hub together with its back button, which starts hidden but already wired, so showing it
 * is enough to make it work.
 */
#include "levels/level3/l3_scene_wrapper.h"

#include "engine/level_document.h"
#include "engine/state/my_var3.h"
#include "levels/level3/l3_scene_hub.h"
#include "props/level_link.h"

namespace vel {

L3SceneWrapper::L3SceneWrapper(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] {
    stop();
    if (DisplayObject* back = backButton()) {
      back->visible = false;
      back->buttonMode = true;
      back->tabEnabled = false;
      back->addEventListener(EventType::Click, this, &L3SceneWrapper::dfun);
    }
  });
}

L3SceneHub* L3SceneWrapper::hub() const { return child<L3SceneHub>("dor"); }

void L3SceneWrapper::dfun(Event&) {
  if (LevelDocument* level = levelOf(*this)) level->playSound("Button");
  MyVar3::TopCount = 0;
  if (DisplayObject* back = backButton()) back->visible = false;
  // The hub is told last, so TopCount is already 0 and the button hidden when endFun runs.
  if (L3SceneHub* h = hub()) h->endFun();
}

}  // namespace vel
