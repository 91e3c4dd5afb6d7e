#include "shell/splash_loader.h"

#include "runtime/scheduler.h"
#include "runtime/services.h"
#include "shell/ads.h"
#include "shell/my_var.h"

namespace vel {

SplashLoader::SplashLoader(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] {
    stop();
    if (MyVar::onLoaderStart) return;
    services().scheduler.setTimeout(kStartDelayMs, Owner(this), [this] { gotoAndPlay(2); });
  });
  addFrameScript(kAdFrame, [this] {
    // The interstitial shown here moves on to the title page only on a device
    // with advertising; everywhere else the animation's end does.
    if (Ads* shell = Ads::of(this)) shell->LoaderAdShow = true;
  });
  addFrameScript(kLastFrame, [this] {
    stop();
    if (Ads* shell = Ads::of(this)) shell->gotoAndStop(2);
  });
}

}  // namespace vel
