/*
 * Gives a scene its back button, which stays hidden until a spot opens. A tap hides the button
 * again and asks the child `dor` to close its spot. That request goes through SpotHost, so it does
 * not depend on the hub's concrete type.
 */
#include "props/scene_wrapper.h"

#include "engine/level_document.h"
#include "props/buttons.h"
#include "props/level_link.h"
#include "props/spot_host.h"

namespace vel {

SceneWrapper::SceneWrapper(std::shared_ptr<const Timeline> timeline, WrapperTable table)
    : Clip(std::move(timeline)), table_(std::move(table)) {
  addFrameScript(1, [this] {
    stop();
    if (DisplayObject* back = wireButton(child("Down_btn"), this, &SceneWrapper::dfun)) back->visible = false;
  });
}

void SceneWrapper::dfun(Event&) {
  if (!table_.backSound.empty()) {
    if (LevelDocument* level = levelOf(*this)) level->playSound(table_.backSound);
  }
  if (DisplayObject* back = backButton()) {
    back->visible = false;
    if (Clip* look = back->asClip()) look->gotoAndStop(1);
  }
  DisplayObject* hub = getChildByName("dor");
  if (auto* host = hub ? dynamic_cast<SpotHost*>(hub) : nullptr) host->closeSpot();
}

// Only the nearest wrapper above the prop is changed; with none above it, nothing happens.
void SceneWrapper::showBack(const DisplayObject& prop, bool shown) {
  for (Container* up = prop.parent(); up; up = up->parent()) {
    if (auto* w = dynamic_cast<SceneWrapper*>(up)) {
      if (DisplayObject* back = w->backButton()) back->visible = shown;
      return;
    }
  }
}

}  // namespace vel
