#include "engine/level_document.h"

#include <algorithm>

#include "display/buttons.h"
#include "engine/level_host.h"

#include "engine/inventory/document_inventory.h"

#include "runtime/services.h"
#include "runtime/sound.h"

namespace vel {

void LevelDocument::sceneScript(const SceneScript& scene, int frame) {
  stop();
  keepOpenSpotWithItsScene(frame);
  if (scene.setUpFirst) coomonfunscalls();
  if (!scene.looksOnlyWithoutSpot || *config_.state.topCount == 0) {
    setArrowsVisible(scene.shown, true);
    setArrowsVisible(scene.hidden, false);
  }
  const EventType tap = config_.arrowsActOnPress ? EventType::Press : EventType::Click;
  for (Arrow a : scene.tapped) wireArrow(a, tap);
  if (scene.right) Rstr = *scene.right;
  if (scene.left) Tstr = *scene.left;
  if (scene.up) Ustr = *scene.up;
  recordScene(scene, frame);
  // Does nothing once the set-up has run, as on the first scene.
  coomonfunscalls();
  // The scenes' own shared buttons (sound, walkthrough, home) first show here;
  // in a new game the shell's tick, which would wire them, has already given
  // way to the level clock.
  if (host_) host_->ListenerFun();
}

void LevelDocument::recordScene(const SceneScript& scene, int frame) {
  if (config_.state.zoomCount) *config_.state.zoomCount = scene.label;
  *config_.state.lastFrame = frame;
  // Not flushed: the next save writes the scene shown then.
  persistentStore().set("lastFrame", static_cast<std::int64_t>(frame));
}

void LevelDocument::keepOpenSpotWithItsScene(int frame) {
  // The scene last recorded is the one TopCount was set on; a resume enters
  // that very scene, which reopens its spot.
  const int from = *config_.state.lastFrame;
  if (from == frame) return;
  int& open = *config_.state.topCount;
  const OpenSpot left{from, open};
  open = parkedSpot_.scene == frame ? parkedSpot_.spot : 0;
  if (left.spot != 0) parkedSpot_ = left;
  else if (parkedSpot_.scene == frame) parkedSpot_ = {};
}

void LevelDocument::showSceneArrows(bool spotOpen) {
  setArrowsVisible({Arrow::Left, Arrow::Right, Arrow::Up}, !spotOpen);
  if (spotOpen || !config_.scenes) return;
  auto scene = std::find(sceneFrames_.begin(), sceneFrames_.end(), currentFrame());
  if (scene == sceneFrames_.end()) return;
  const std::vector<Arrow>& shown = (*config_.scenes)[static_cast<std::size_t>(scene - sceneFrames_.begin())].shown;
  if (std::find(shown.begin(), shown.end(), Arrow::Up) == shown.end()) setArrowsVisible({Arrow::Up}, false);
}

void LevelDocument::coomonfunscalls() {
  if (once) return;
  EnabledFunc();
  once = true;
  musicMade_ = true;
  services().sound.loop(kMusicLoop);
  startLevelClock();
  // On this scene a tap takes the player on at the press; the release lands on
  // the next scene's arrows, which never saw the press.
  for (Arrow a : {Arrow::Right, Arrow::Left, Arrow::Down}) wireArrow(a, EventType::Press);
  setUpBar();
}

DisplayObject* LevelDocument::arrow(Arrow which) const {
  if (which == Arrow::Up && !config_.hasUpArrow) return nullptr;
  return child(arrowName(which));
}

void LevelDocument::setArrowsVisible(const std::vector<Arrow>& arrows, bool visible) {
  for (Arrow a : arrows) {
    if (DisplayObject* found = arrow(a)) found->visible = visible;
  }
}

void LevelDocument::wireArrow(Arrow which, EventType type) {
  DisplayObject* found = arrow(which);
  if (!found) return;
  markAsButton(*found);
  switch (which) {
    case Arrow::Left: found->addEventListener(type, this, &LevelDocument::Left_btnFun); break;
    case Arrow::Right: found->addEventListener(type, this, &LevelDocument::Right_btnFun); break;
    case Arrow::Up: found->addEventListener(type, this, &LevelDocument::Up_btnFun); break;
    case Arrow::Down: found->addEventListener(type, this, &LevelDocument::Down_btnFun); break;
  }
}

void LevelDocument::goToTarget(const std::string& label) {
  if (!label.empty()) gotoAndStop(label);
}

void LevelDocument::Right_btnFun(Event&) {
  captionToEnd();
  playSound(config_.arrowSound);
  prev();
  goToTarget(Rstr);
}

void LevelDocument::Left_btnFun(Event&) {
  playSound(config_.arrowSound);
  prev();
  captionToEnd();
  goToTarget(Tstr);
}

void LevelDocument::Up_btnFun(Event&) {
  playSound(config_.arrowSound);
  prev();
  goToTarget(Ustr);
}

void LevelDocument::Down_btnFun(Event&) {
  playSound(config_.arrowSound);
  prev();
}

void LevelDocument::prev() { inventory().prev(); }

Inventory& LevelDocument::inventory() {
  if (!inventory_) inventory_ = std::make_unique<DocumentInventory>(*this);
  return **inventory_;
}

void LevelDocument::subtakeInv(int item) { inventory().subtakeInv(item); }
void LevelDocument::subtakeInv1(int item) { inventory().subtakeInv1(item); }
void LevelDocument::coomonremo() { inventory().coomonremo(); }
void LevelDocument::inventrys() { inventory().inventrys(); }
void LevelDocument::setUpBar() { inventory().setUpBar(); }
void LevelDocument::captionToEnd() { inventory().bar().captionNone(); }

}  // namespace vel
