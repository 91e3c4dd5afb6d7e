#include "engine/level_document.h"

#include "engine/inventory/document_inventory.h"

#include <algorithm>
#include <cstdint>
#include <variant>

#include "display/stage.h"
#include "engine/level_definition.h"
#include "engine/level_host.h"
#include "engine/state/static_table.h"
#include "runtime/services.h"
#include "runtime/sound.h"
#include "runtime/trace.h"

namespace vel {
namespace {


// The stored scene record as a whole number, whichever numeric form the store
// kept it in; one out of the range the game stores is traced and taken as missing.
std::optional<int> storedScene(const Store& store) {
  std::optional<Value> value = store.get("lastFrame");
  int number = 0;
  if (!value) return std::nullopt;
  if (storedWholeNumber(*value, number)) return number;
  Trace::line("save", std::string("ignored stored \"lastFrame\": ") + valueWord(*value) +
                          " value out of range or of the wrong type");
  return std::nullopt;
}

}  // namespace

LevelDocument::LevelDocument(std::shared_ptr<const Timeline> timeline, const LevelDefinition& definition)
    : Clip(std::move(timeline)),
      gid(services().scheduler),
      tInt(services().scheduler),
      total(definition.document.documentTotal),
      definition_(definition),
      config_(definition.document) {
  addFrameScript(1, [this] { stop(); });
  addFrameScript("playpage", [this] { startPage(); });
  addFrameScript("emptypage", [this] { stop(); });
  if (config_.scenes) {
    for (const SceneScript& scene : *config_.scenes) {
      const int frame = frameNumber(this->timeline(), scene.label);
      sceneFrames_.push_back(frame);
      addFrameScript(frame, [this, &scene, frame] { sceneScript(scene, frame); });
    }
  }
  // The pages after the scenes only stop until the end of the level fills them.
  const int lastScene = sceneFrames_.empty() ? kFirstSceneFrame + 5 : sceneFrames_.back();
  for (int frame = lastScene + 1; frame <= totalFrames(); ++frame) {
    addFrameScript(frame, [this] { stop(); });
  }
  addFrameScript(frameNumber(this->timeline(), config_.endPageFrame), [this] { endPage(); });
}

LevelDocument::~LevelDocument() = default;

Store& LevelDocument::persistentStore() const { return config_.state.so(); }

// The same two steps run in either order, as the level's configuration asks. Both orders stop the
// timeline first.
void LevelDocument::startPage() {
  stop();
  auto buttons = [this] {
    if (auto* play = child("play_btn")) play->visible = true;
    showResumeLook();
    // The host is optional; without one, the buttons are still shown.
    if (host_) host_->ListenerFun();
  };
  auto runAndStage = [this] {
    resetRunState();
    applyStageSettings();
  };
  if (config_.startPageSettingsFirst) {
    runAndStage();
    buttons();
  } else {
    buttons();
    runAndStage();
  }
}

void LevelDocument::showResumeLook() {
  auto* resume = child<Clip>("loadbtn");
  if (!resume) return;
  const Store& store = persistentStore();
  // Active only when there is a scene to go back to; a store without one
  // would leave GoFun nowhere to go.
  std::optional<int> scene = store.size() == 0 ? std::nullopt : storedScene(store);
  resume->gotoAndStop(scene && *scene >= 1 ? 1 : 2);
}

// Goes further than resetvaribl(), which startFun() also uses: this one also drops the pause and
// mute flags, the stage count of a take and the parked spot. Effects muted earlier are therefore
// heard again after a return to the start page.
void LevelDocument::resetRunState() {
  resetvaribl();
  zm = 0;
  gametimeStart = gameStatus = gametimePause = mutStart = false;
  bg_mut = ef_mut = timedeactive = timeback = false;
  timeCnt = 0;
  Rstr.clear();
  Tstr.clear();
  Ustr.clear();
  parkedSpot_ = {};
}

void LevelDocument::applyStageSettings() {
  Stage* on = stage();
  // A document that is not on a stage has no settings to apply.
  if (!on) return;
  on->scaleMode = Stage::ScaleMode::ExactFit;
  on->align = Stage::Align::TopLeft;
  on->touchPointInput = true;
}

void LevelDocument::resetvaribl() {
  array.clear();
  timerunss = 0;
  score = 0;
  once = false;
  // The total returns to the configured value, undoing any change made during the run.
  total = config_.documentTotal;
}

// Starts from nothing: clearing the store also drops "lastFrame", so GoFun() has no scene to
// resume until a new one is stored.
void LevelDocument::startFun() {
  playSound("Button");
  resetvaribl();
  config_.state.reset();
  persistentStore().clear();
}

void LevelDocument::GoFun() {
  std::optional<int> scene = storedScene(persistentStore());
  // Only a scene can be resumed; a damaged record must not send the level to
  // its start or end page.
  if (scene && std::find(sceneFrames_.begin(), sceneFrames_.end(), *scene) != sceneFrames_.end()) gotoAndStop(*scene);
  else Trace::line("save", "no scene to resume at the stored \"lastFrame\"");
}

void LevelDocument::EnabledFunc() { setInputEnabled(true); }

void LevelDocument::DisabledFunc() { setInputEnabled(false); }

void LevelDocument::playSound(const std::string& name) {
  // A sound asked for while effects are muted is dropped, not kept for later.
  if (ef_mut) return;
  services().sound.play(name);
}

void LevelDocument::BgonFun() {
  // Until musicMade_ is set, the call does nothing. The effects flag ef_mut has no say here.
  if (!musicMade_) return;
  services().sound.loop(kMusicLoop);
}

}  // namespace vel
