#include "shell/splash_loader.h"

#include "runtime/scheduler.h"
#include "runtime/services.h"
#include "shell/ads.h"
#include "shell/my_var.h"

namespace vel {

SplashLoader::SplashLoader(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] {
    stop();
    if (Ads* shell = Ads::of(this)) shell->advertising().preloadInterstitial();
    if (MyVar::onLoaderStart) return;
    services().scheduler.setTimeout(kStartDelayMs, Owner(this), [this] { gotoAndPlay(kLoadingLabel); });
  });
  addFrameScript(kAdLabel, [this] {
    // The title page follows the interstitial, shown or not; the animation's
    // end is the way on should the follow-up not come.
    if (Ads* shell = Ads::of(this)) shell->splashShowsAd();
  });
  addFrameScript(kLoadedLabel, [this] {
    stop();
    if (Ads* shell = Ads::of(this)) shell->gotoAndStop(Ads::kTitleLabel);
  });
}

}  // namespace vel
