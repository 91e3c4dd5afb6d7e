// The banner and the interstitial, and what follows a shown interstitial.
#include "shell/shell_advertising.h"

#include <string>

#include "display/stage.h"
#include "runtime/scheduler.h"
#include "runtime/services.h"
#include "runtime/settings.h"
#include "shell/ads.h"

namespace vel {

void ShellAdvertising::setUp() {
  AdService& ads = services().ads;
  ads.initialise(std::string(settings::kAdApplicationId));
  // The ad service outlives the shell; an answer after the shell is gone finds it gone.
  std::weak_ptr<const void> alive = shell_.lifeGuard();
  ads.setListener([this, alive](AdKind kind, AdEvent event) {
    if (!alive.expired()) onAdEvent(kind, event);
  });
  initBanner();
}

void ShellAdvertising::initBanner() { services().ads.initBanner(std::string(settings::kAdBannerUnitId)); }

// The check also covers the retry: with the exit dialog open, reloadBanner disposes and
// initialises the banner but loads nothing.
void ShellAdvertising::showSmartBanner() {
  if (!shell_.exitDialog().isOpen()) services().ads.loadBanner();
}

void ShellAdvertising::bannerNew() {
  initBanner();
  showSmartBanner();
}

void ShellAdvertising::destroyBanner() { services().ads.disposeBanner(); }

void ShellAdvertising::reloadBanner() {
  destroyBanner();
  initBanner();
  showSmartBanner();
}

void ShellAdvertising::preloadInterstitial() {
  AdService& ads = services().ads;
  ads.initInterstitial(std::string(settings::kAdInterstitialUnitId));
  ads.loadInterstitial();
}

void ShellAdvertising::showPendingInterstitial() {
  if (shell_.exitDialog().isOpen()) {
    disposeInterstitial();
    return;
  }
  // Set on the request, before any answer from the service, so showing_ does not prove that an ad
  // is visible.
  showing_ = true;
  services().ads.showInterstitial();
  // Each pending follow-up gets its own delay, in this order.
  Scheduler& scheduler = services().scheduler;
  Ads& shell = shell_;
  // The flags are read here but not cleared; ExitDialogFlow::followUp, for one, drops its own when
  // it runs. Two pending follow-ups start two separate timers of 800 ms.
  if (expects(AdFollowUp::TitlePage)) scheduler.setTimeout(kAdFollowUpMs, Owner(&shell), [&shell] { shell.PlayGoFun(); });
  if (expects(AdFollowUp::LevelEnd)) scheduler.setTimeout(kAdFollowUpMs, Owner(&shell), [&shell] { shell.FianlGoFun(); });
  if (expects(AdFollowUp::ExitDialog))
    scheduler.setTimeout(kAdFollowUpMs, Owner(&shell), [&shell] { shell.exitDialog().followUp(); });
}

// Within this class disposed_ then stays set until levelChosen or reset, even if another
// interstitial is preloaded meanwhile.
void ShellAdvertising::disposeInterstitial() {
  disposed_ = true;
  showing_ = false;
  services().ads.disposeInterstitial();
}

// Reads the flag before dropping it, so when two paths can lead to the same follow-up, only the
// first to ask gets true.
bool ShellAdvertising::take(AdFollowUp followUp) {
  const bool expected = expects(followUp);
  drop(followUp);
  return expected;
}

// Without a disposal since the last choice there is nothing to replace, so no new request is made.
void ShellAdvertising::levelChosen() {
  if (!disposed_) return;
  disposed_ = false;
  preloadInterstitial();
}

void ShellAdvertising::newGame() {
  showing_ = false;
  preloadInterstitial();
}

void ShellAdvertising::reset() {
  showing_ = disposed_ = false;
  followUps_ = {};
}

void ShellAdvertising::onAdEvent(AdKind kind, AdEvent event) {
  Scheduler& scheduler = services().scheduler;
  switch (event) {
    case AdEvent::Loaded:
      if (kind == AdKind::Banner) {
        bannerRetry_.loaded(scheduler);
        AdService& ads = services().ads;
        // Stage height less banner height puts the banner along the bottom edge: on a stage 800
        // high, a banner 50 high would get y 750.
        ads.setBannerPosition(0, Stage::kHeight - ads.bannerHeight());
      } else {
        interstitialRetry_.loaded(scheduler);
      }
      break;
    case AdEvent::Failed:
      // Asked again later, never from inside the failure's own answer.
      if (kind == AdKind::Interstitial) {
        interstitialRetry_.failed(scheduler, Owner(&shell_), [this] { preloadInterstitial(); });
      } else {
        // Unlike the interstitial, which is simply initialised and loaded again, a failed banner
        // is disposed first.
        bannerRetry_.failed(scheduler, Owner(&shell_), [this] { reloadBanner(); });
      }
      break;
    case AdEvent::Closed:
      // Cleared for either kind of ad, but only a closed interstitial is replaced, so that the
      // next show has one requested in advance.
      showing_ = false;
      if (kind == AdKind::Interstitial) preloadInterstitial();
      break;
    case AdEvent::Opened:
    case AdEvent::LeftApp:
      break;
  }
}

}  // namespace vel
