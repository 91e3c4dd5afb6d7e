// The four pages' scripts.
#include "shell/shell_pages.h"

#include "display/buttons.h"
#include "display/stage.h"
#include "engine/level_registry.h"
#include "runtime/network.h"
#include "runtime/services.h"
#include "runtime/settings.h"
#include "shell/ads.h"
#include "shell/my_var.h"

namespace vel {
namespace {

void setUpStage(Stage* stage) {
  if (!stage) return;
  stage->scaleMode = Stage::ScaleMode::ExactFit;
  stage->align = Stage::Align::TopLeft;
  stage->touchPointInput = true;
}

// A name the container does not hold is skipped, so callers may list dialogs without checking for
// them first.
void hideIfPresent(const Container& in, const char* name) {
  if (DisplayObject* object = in.getChildByName(name)) object->visible = false;
}

}  // namespace

// Levels count from 1 and the vector from 0, so level 1 reads videos_[0]. A level below 1 or past
// the last gets the static empty string, as does every level until splashPage has filled the list.
// The reference into videos_ does not survive the next splashPage, which clears the vector.
const std::string& ShellPages::walkthroughVideo(int level) const {
  static const std::string none;
  return level >= 1 && level <= static_cast<int>(videos_.size()) ? videos_[level - 1] : none;
}

void ShellPages::splashPage() {
  hideIfPresent(shell_, "popUp");
  // The network outlives the shell; a change after the shell is gone finds it gone.
  std::weak_ptr<const void> alive = shell_.lifeGuard();
  Ads& shell = shell_;
  // The guard is tested before the captured shell reference is touched. It is captured weakly
  // because a shared copy would keep it from ever expiring.
  services().network.setListener([&shell, alive] {
    if (!alive.expired()) shell.lifecycle().isConnectionOn();
  });
  shell_.stop();
  shell_.advertising().preloadInterstitial();
  videos_.clear();
  for (int n = 1; n <= levelCount(); ++n) {
    const LevelDefinition* level = levelDefinition(n);
    // A level without a definition still takes an empty entry; skipping it would shift the later
    // levels to the wrong index.
    videos_.push_back(level ? std::string(level->walkthroughVideo) : std::string());
  }
  setUpStage(shell_.stage());
  shell_.exitDialog().reset();
  shell_.advertising().reset();
  shell_.hosting().reset();
  shell_.lifecycle().splashPage();
}

void ShellPages::titlePage() {
  shell_.stop();
  // The splash animation's end can lead here while the interstitial's follow-up is still pending,
  // so that follow-up is dropped.
  shell_.advertising().drop(AdFollowUp::TitlePage);
  shell_.advertising().disposeInterstitial();
  shell_.advertising().preloadInterstitial();
  // From now on SplashLoader's first frame returns before it sets its start delay.
  MyVar::onLoaderStart = true;
  wireButton(shell_.child("play_btn"), &shell_, &Ads::toInstructions, EventType::Press);
  wirePageButtons();
}

void ShellPages::instructionPage() {
  shell_.stop();
  wireButton(shell_.child("next_btns"), &shell_, &Ads::toLevelSelect, EventType::Press);
  wirePageButtons();
}

void ShellPages::mainPage() {
  shell_.stop();
  if (Stage* s = shell_.stage()) s->touchPointInput = true;
  shell_.hosting().mainPage();
  // The countdown text only shows; taps go through it to the level beneath.
  if (auto* countdown = shell_.child("SampTxt")) countdown->mouseEnabled = false;
  shell_.advertising().bannerNew();
  shell_.advertising().showSmartBanner();
  for (const char* dialog : {"popUp", "watch_vid", "HomeMc"}) hideIfPresent(shell_, dialog);
  shell_.lifecycle().isConnectionOn();
}

void ShellPages::wirePageButtons() {
  wireButton(shell_.child("more_btn"), &shell_, &Ads::morebtn_fun);
  wireButton(shell_.child("rateBtn"), &shell_, &Ads::rtnpage);
}

void ShellPages::openMakerPage() { shell_.openLink(std::string(settings::kMakerStorePage)); }

}  // namespace vel
