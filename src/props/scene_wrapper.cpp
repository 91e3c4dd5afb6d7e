#include "props/scene_wrapper.h"

#include "props/scene_hub.h"

namespace vel {

SceneWrapper::SceneWrapper(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] {
    stop();
    if (DisplayObject* back = child("Down_btn")) {
      back->visible = false;
      back->buttonMode = true;
      back->tabEnabled = false;
      back->addEventListener(EventType::Click, this, &SceneWrapper::dfun);
    }
  });
}

SceneHub* SceneWrapper::hub() const { return child<SceneHub>("dor"); }

void SceneWrapper::dfun(Event&) {
  SceneHub* h = hub();
  if (!h) return;
  h->topCount() = 0;
  if (DisplayObject* back = backButton()) {
    back->visible = false;
    if (Clip* look = back->asClip()) look->gotoAndStop(1);
  }
  h->endFun();
}

}  // namespace vel
