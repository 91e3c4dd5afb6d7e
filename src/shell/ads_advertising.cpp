// The banner and the interstitial, and what follows a shown interstitial.
#include <string>

#include "display/stage.h"
#include "runtime/ads.h"
#include "runtime/scheduler.h"
#include "runtime/services.h"
#include "runtime/settings.h"
#include "shell/ads.h"
#include "shell/level_end_overlay.h"

namespace vel {

void Ads::AdMobExample() {
  AdService& ads = services().ads;
  ads.initialise(std::string(settings::kAdApplicationId));
  // The ad service outlives the shell; an answer after the shell is gone finds it gone.
  std::weak_ptr<const void> alive = lifeGuard();
  ads.setListener([this, alive](AdKind kind, AdEvent event) {
    if (!alive.expired()) onAdEvent(kind, event);
  });
  LOAD_BANNER();
}

void Ads::LOAD_BANNER() { services().ads.initBanner(std::string(settings::kAdBannerUnitId)); }

void Ads::showSmartBanner() {
  if (!isBackground) services().ads.loadBanner();
}

void Ads::banner_new() {
  LOAD_BANNER();
  showSmartBanner();
}

void Ads::destroyAd() { services().ads.disposeBanner(); }

void Ads::preloadInterstitialAd() {
  AdService& ads = services().ads;
  ads.initInterstitial(std::string(settings::kAdInterstitialUnitId));
  ads.loadInterstitial();
}

void Ads::showPendingInterstitial() {
  if (isBackground) {
    disposeInterstitial();
    return;
  }
  adStatus = true;
  services().ads.showInterstitial();
  // Each pending follow-up gets its own delay, in this order.
  Scheduler& scheduler = services().scheduler;
  if (LoaderAdShow) scheduler.setTimeout(kAdFollowUpMs, Owner(this), [this] { PlayGoFun(); });
  if (FinalAdShow) scheduler.setTimeout(kAdFollowUpMs, Owner(this), [this] { FianlGoFun(); });
  if (ExitAdShow) scheduler.setTimeout(kAdFollowUpMs, Owner(this), [this] { ExitGoFun(); });
}

void Ads::disposeInterstitial() {
  addisposed = true;
  adStatus = false;
  services().ads.disposeInterstitial();
}

void Ads::AdRecallFun() {
  LevelCompletbg = false;
  adStatus = false;
  preloadInterstitialAd();
}

void Ads::PlayGoFun() {
  // The splash's own end may have reached the title page first; nothing leads back.
  if (currentFrame() == 1) goToPage(2);
}

void Ads::reloadBanner() {
  destroyAd();
  LOAD_BANNER();
  showSmartBanner();
}

void Ads::onAdEvent(AdKind kind, AdEvent event) {
  Scheduler& scheduler = services().scheduler;
  switch (event) {
    case AdEvent::Loaded:
      if (kind == AdKind::Banner) {
        bannerRetry_.loaded(scheduler);
        AdService& ads = services().ads;
        ads.setBannerPosition(0, Stage::kHeight - ads.bannerHeight());
      } else {
        interstitialRetry_.loaded(scheduler);
      }
      break;
    case AdEvent::Failed:
      // Asked again later, never from inside the failure's own answer.
      if (kind == AdKind::Interstitial) {
        interstitialRetry_.failed(scheduler, Owner(this), [this] { preloadInterstitialAd(); });
      } else {
        bannerRetry_.failed(scheduler, Owner(this), [this] { reloadBanner(); });
      }
      break;
    case AdEvent::Closed:
      adStatus = false;
      if (kind == AdKind::Interstitial) preloadInterstitialAd();
      break;
    case AdEvent::Opened:
    case AdEvent::LeftApp:
      break;
  }
}

}  // namespace vel
