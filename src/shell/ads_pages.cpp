// The four pages' scripts.
#include "display/buttons.h"
#include "display/stage.h"
#include "runtime/device.h"
#include "runtime/network.h"
#include "runtime/services.h"
#include "runtime/settings.h"
#include "shell/ads.h"
#include "shell/my_var.h"

namespace vel {
namespace {

// Does nothing while the shell is not on a stage.
void setUpStage(Stage* stage) {
  if (!stage) return;
  stage->scaleMode = Stage::ScaleMode::ExactFit;
  stage->align = Stage::Align::TopLeft;
  stage->touchPointInput = true;
}

void hideIfPresent(const Container& in, const char* name) {
  if (DisplayObject* object = in.getChildByName(name)) object->visible = false;
}

}  // namespace

// Registers the app-wide listeners and puts the shell's flags into their starting state.
void Ads::splashPage() {
  hasWifi = false;
  hideIfPresent(*this, "popUp");
  // The network outlives the shell; a change after the shell is gone finds it gone.
  std::weak_ptr<const void> alive = lifeGuard();
  services().network.setListener([this, alive] {
    if (!alive.expired()) onNetwork_ChangeHandler();
  });
  stop();
  preloadInterstitialAd();
  my_VIDEO_ID1 = std::string(settings::kWalkthroughVideos[0]);
  my_VIDEO_ID2 = std::string(settings::kWalkthroughVideos[1]);
  my_VIDEO_ID3 = std::string(settings::kWalkthroughVideos[2]);
  setUpStage(stage());
  // Clears all eleven flags before the device handlers are registered, so the first key or
  // lifecycle event meets a known state. Whatever the calls above set in them is overwritten here.
  gametimeStart = timedeactive = gameInterPause = hasWifi = isBackground = false;
  adStatus = addisposed = LoaderAdShow = FinalAdShow = ExitAdShow = LevelCompletbg = false;
  registerDeviceHandlers();
}

void Ads::titlePage() {
  stop();
  // The title page is reached, so the splash's follow-up is done; left set, it would be scheduled
  // again with every later interstitial.
  LoaderAdShow = false;
  // Disposing comes before preloading; the other way round would drop the interstitial just
  // requested.
  disposeInterstitial();
  preloadInterstitialAd();
  MyVar::onLoaderStart = true;
  wireButton(child("play_btn"), this, &Ads::toInstructions, EventType::Press);
  wirePageButtons();
}

void Ads::instructionPage() {
  stop();
  wireButton(child("next_btns"), this, &Ads::toLevelSelect, EventType::Press);
  wirePageButtons();
}

// Starts page 4 with no level held, so play, resume and next return at once until currentLevel is
// set.
void Ads::mainPage() {
  stop();
  if (Stage* s = stage()) s->touchPointInput = true;
  // The empty entry at index 0 makes the index match the level number: nArr[1] is "Velloran1".
  nArr = {"", "Velloran1", "Velloran2", "Velloran3"};
  currentLevel = nullptr;
  tmc = nullptr;
  // The countdown text only shows; taps go through it to the level beneath.
  if (auto* countdown = child("SampTxt")) countdown->mouseEnabled = false;
  banner_new();
  showSmartBanner();
  for (const char* dialog : {"popUp", "watch_vid", "HomeMc"}) hideIfPresent(*this, dialog);
  // A loss found on an earlier page schedules no notice, because isConnectionOn calls
  // networkOffline only on the main page. Checking again here catches a device that was already
  // offline.
  isConnectionOn();
}

// Shared by the title and instruction pages, which both carry these two buttons.
void Ads::wirePageButtons() {
  wireButton(child("more_btn"), this, &Ads::morebtn_fun);
  wireButton(child("rateBtn"), this, &Ads::rtnpage);
}

void Ads::toInstructions(Event&) { goToPage(3); }

void Ads::toLevelSelect(Event&) { goToPage(4); }

void Ads::morebtn_fun(Event&) { openLink(std::string(settings::kMakerStorePage)); }

void Ads::rtnpage(Event&) {}

}  // namespace vel
