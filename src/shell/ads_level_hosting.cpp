// Choosing, creating and dropping the running level.
#include "content/current_library.h"
#include "content/symbol_library.h"
#include "engine/level_document.h"
#include "runtime/scheduler.h"
#include "runtime/services.h"
#include "runtime/sound.h"
#include "runtime/trace.h"
#include "shell/ads.h"
#include "shell/level_button.h"
#include "shell/my_var.h"

namespace vel {
namespace {

constexpr const char* kLevelName = "level";

}  // namespace

void Ads::m_load(Event& e) {
  // A disposed interstitial is requested again on this tap even if a held level makes the rest
  // return early.
  if (addisposed) {
    addisposed = false;
    preloadInterstitialAd();
  }
  // tmc doubles as the lock: while a button is held, further taps open no second level.
  if (tmc) return;
  auto* button = dynamic_cast<LevelButton*>(e.currentTarget);
  if (!button) return;
  tmc = button;
  MyVar::ntmc = button->num;
  SourceMovie();
}

void Ads::SourceMovie() { LoadCompleteFun(); }

void Ads::LoadCompleteFun() {
  Container* red = levelContainer();
  // The range check guards the index into nArr, whose usable entries are 1 to kLevelCount.
  if (!red || MyVar::ntmc < 1 || MyVar::ntmc > kLevelCount) return;
  const std::string& symbol = nArr[MyVar::ntmc];
  std::shared_ptr<Clip> made = library().create(symbol);
  auto level = std::dynamic_pointer_cast<LevelDocument>(made);
  if (!level) {
    if (made) Trace::contentError("symbol " + symbol + " is not a level document");
    // Releasing the button lets m_load() accept the next tap after a failed creation.
    tmc = nullptr;
    return;
  }
  level->name = kLevelName;
  level->setHost(this);
  // The raw pointer is taken before the move below empties `level`; from then on the container
  // holds the level.
  currentLevel = level.get();
  if (DisplayObject* dialog = getChildByName("watch_vid")) dialog->visible = false;
  red->addChild(std::move(level));
  currentLevel->gotoAndStop(2);
  DisabledFunc();
  services().scheduler.setTimeout(kInputBlockMs, Owner(this), [this] { ListenerCallFun(); });
}

void Ads::ListenerCallFun() {
  // Input comes back before the level is checked, since the level may have been dropped during the
  // wait and the shell must not stay blocked.
  EnabledFunc();
  if (currentLevel) ListenerFun();
}

void Ads::hmeyes_Fun(Event&) {
  if (DisplayObject* dialog = getChildByName("HomeMc")) dialog->visible = false;
  if (currentLevel) dropLevel(true);
}

void Ads::NextLev_fun(Event&) {
  if (!currentLevel) return;
  dropLevel(false);
  // ntmc survives dropLevel(), so it still names the level just left: 1 leads to 2, while 3 gives
  // 4 and leaves the level select without a level.
  int next = MyVar::ntmc + 1;
  if (next > kLevelCount) return;
  Clip* menu = levelMenu();
  auto* button = menu ? menu->child<LevelButton>("m" + std::to_string(next)) : nullptr;
  if (!button) return;
  // Set only after dropLevel(), which clears tmc.
  tmc = button;
  button->num = next;
  MyVar::ntmc = next;
  LoadCompleteFun();
}

// Needs a held level; both callers check currentLevel first.
void Ads::dropLevel(bool save) {
  LevelDocument& level = *currentLevel;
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
  currentLevel = nullptr;
  tmc = nullptr;
  // An unanswered walkthrough request must not reach playVideo() with the next level's button.
  MyVar::Hint_clicked = MyVar::yes_Clicked = MyVar::no_Clicked = false;
}

void Ads::resetSoundToggles() {
  auto* dialog = dynamic_cast<Container*>(getChildByName("mute_bg"));
  if (!dialog) return;
  for (const char* toggle : {"bg_snd", "e_snd"}) {
    if (auto* clip = dynamic_cast<Clip*>(dialog->getChildByName(toggle))) clip->gotoAndStop(1);
  }
}

Container* Ads::levelContainer() const { return child<Container>("red"); }

Clip* Ads::levelMenu() const { return child<Clip>("lmc"); }

}  // namespace vel
