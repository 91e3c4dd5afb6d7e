#include "shell/ads.h"

#include "display/buttons.h"
#include "display/stage.h"
#include "runtime/services.h"
#include "runtime/sound.h"
#include "shell/level_button.h"
#include "shell/my_var.h"

namespace vel {

Ads::Ads(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  // One shell is made per app run, so its making is the app's fresh start for
  // the statics too (a test that starts the game again gets clear flags).
  MyVar::reset();
  addFrameScript(1, [this] { splashPage(); });
  addFrameScript(2, [this] { titlePage(); });
  addFrameScript(3, [this] { instructionPage(); });
  addFrameScript(4, [this] { mainPage(); });
  AdMobExample();
  preloadInterstitialAd();
}

Ads::~Ads() = default;

Ads* Ads::of(const DisplayObject* object) { return object ? dynamic_cast<Ads*>(object->root()) : nullptr; }

void Ads::startFun(int first, int last) {
  Clip* menu = levelMenu();
  if (!menu) return;
  for (int i = first; i <= last; ++i) {
    auto* button = menu->child<LevelButton>("m" + std::to_string(i));
    if (!button) continue;
    button->num = i;
    wireButton(button, this, &Ads::m_load);
  }
}

void Ads::playSound(const std::string& name) { services().sound.play(name); }

void Ads::DisabledFunc() { setInputEnabled(false); }

void Ads::EnabledFunc() { setInputEnabled(true); }

void Ads::goToPage(int page) { gotoAndStop(page); }

}  // namespace vel
