// Choosing, creating, saving and dropping the running level.
#include "shell/level_hosting.h"

#include "content/current_library.h"
#include "content/symbol_library.h"
#include "display/buttons.h"
#include "engine/level_document.h"
#include "engine/level_registry.h"
#include "runtime/scheduler.h"
#include "runtime/services.h"
#include "runtime/sound.h"
#include "runtime/trace.h"
#include "shell/ads.h"
#include "shell/level_button.h"
#include "shell/level_end_overlay.h"
#include "shell/my_var.h"
#include "shell/sound_dialog.h"

namespace vel {
namespace {

constexpr const char* kLevelName = "level";

}  // namespace

// Only forgets the pointers: nothing is saved or removed from the display here.
void LevelHosting::mainPage() {
  currentLevel_ = nullptr;
  tmc_ = nullptr;
}

// Buttons that the menu lacks are skipped. With first 1 and last 3 it looks up m1, m2 and m3 and
// gives them the numbers 1, 2 and 3.
void LevelHosting::startFun(int first, int last) {
  Clip* menu = levelMenu();
  if (!menu) return;
  for (int i = first; i <= last; ++i) {
    auto* button = menu->child<LevelButton>("m" + std::to_string(i));
    if (!button) continue;
    button->num = i;
    wireButton(button, &shell_, &Ads::m_load);
  }
}

// A set tmc_ blocks further taps, so a quick second tap cannot build a second level over the
// first.
void LevelHosting::choose(LevelButton& button) {
  if (tmc_) return;
  tmc_ = &button;
  MyVar::ntmc = button.num;
  LoadCompleteFun();
}

void LevelHosting::LoadCompleteFun() {
  Container* red = levelContainer();
  const LevelDefinition* chosen = levelDefinition(MyVar::ntmc);
  if (!red || !chosen) return;
  const std::string& symbol = chosen->symbol;
  std::shared_ptr<Clip> made = library().create(symbol);
  auto level = std::dynamic_pointer_cast<LevelDocument>(made);
  if (!level) {
    // Only a clip of the wrong type is traced here. In both cases tmc_ is cleared, so that the
    // menu accepts another tap.
    if (made) Trace::contentError("symbol " + symbol + " is not a level document");
    tmc_ = nullptr;
    return;
  }
  level->name = kLevelName;
  level->setHost(&shell_);
  // Taken before the addChild below, since level may be empty once it has been moved from. This
  // raw pointer does not keep the level alive.
  currentLevel_ = level.get();
  if (DisplayObject* dialog = shell_.getChildByName("watch_vid")) dialog->visible = false;
  red->addChild(std::move(level));
  currentLevel_->gotoAndStop("playpage");
  shell_.DisabledFunc();
  // The shared buttons are wired only after these 100 ms. The level may have been dropped by then,
  // which is why ListenerCallFun tests currentLevel_ again.
  services().scheduler.setTimeout(kInputBlockMs, Owner(&shell_), [this] { ListenerCallFun(); });
}

void LevelHosting::ListenerCallFun() {
  shell_.EnabledFunc();
  if (currentLevel_) ListenerFun();
}

void LevelHosting::home() {
  if (currentLevel_) dropLevel(true);
}

// The finished level is dropped unsaved before the next number is looked up, so after the last
// level none is held. With ntmc at 2, next is 3 and m3 becomes tmc_; ntmc itself changes only once
// both the definition and the button are found.
void LevelHosting::nextLevel() {
  if (!currentLevel_) return;
  dropLevel(false);
  int next = MyVar::ntmc + 1;
  if (!levelDefinition(next)) return;
  Clip* menu = levelMenu();
  auto* button = menu ? menu->child<LevelButton>("m" + std::to_string(next)) : nullptr;
  if (!button) return;
  tmc_ = button;
  button->num = next;
  MyVar::ntmc = next;
  LoadCompleteFun();
}

void LevelHosting::saveHeldLevel() {
  // A level is held only on page 4; its save keeps nothing before the run's first scene.
  if (currentLevel_) currentLevel_->saveFun();
}

void LevelHosting::holdLevelEnd() {
  if (LevelEndOverlay* overlay = shell_.nMc()) overlay->holdAnimation();
}

void LevelHosting::releaseLevelEnd() {
  if (LevelEndOverlay* overlay = shell_.nMc()) overlay->releaseAnimation();
}

// Callers must check currentLevel_ first, as home and nextLevel do, because it is dereferenced at
// once. The save runs after the timers have stopped and before the level leaves its parent.
void LevelHosting::dropLevel(bool save) {
  LevelDocument& level = *currentLevel_;
  level.mutStart = level.gametimePause = level.bg_mut = level.ef_mut = false;
  level.gametimeStart = false;
  resetSoundToggles();
  level.tInt.stop();
  level.gid.stop();
  MyVar::monopen = false;
  if (save) services().sound.stopAll();
  level.stop();
  if (save) level.saveFun();
  // Kept alive to the end of this call: the handler that drops the level may
  // belong to one of its buttons.
  std::shared_ptr<DisplayObject> dropped = level.removeFromParent();
  currentLevel_ = nullptr;
  tmc_ = nullptr;
  MyVar::Hint_clicked = MyVar::yes_Clicked = MyVar::no_Clicked = false;
}

// Puts both toggles back on their "on" look, to match the bg_mut and ef_mut flags that dropLevel
// has just cleared.
void LevelHosting::resetSoundToggles() {
  auto* dialog = dynamic_cast<Container*>(shell_.getChildByName("mute_bg"));
  if (!dialog) return;
  for (const char* toggle : {"bg_snd", "e_snd"}) {
    if (auto* clip = dynamic_cast<Clip*>(dialog->getChildByName(toggle))) clip->gotoAndStop(SoundDialog::kOnLabel);
  }
}

Container* LevelHosting::levelContainer() const { return shell_.child<Container>("red"); }

Clip* LevelHosting::levelMenu() const { return shell_.child<Clip>("lmc"); }

}  // namespace vel
