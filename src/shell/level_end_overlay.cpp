#include "shell/level_end_overlay.h"

#include "engine/level_document.h"
#include "shell/ads.h"

namespace vel {

LevelEndAnimation::LevelEndAnimation(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(kAdFrame, [this] {
    // Frame 48 or the interstitial's follow-up, whichever comes first, hands over.
    if (Ads* shell = Ads::of(this)) shell->levelEndShowsAd();
  });
  addFrameScript(kHandOverFrame, [this] {
    if (Ads* shell = Ads::of(this)) shell->FianlGoFun();
  });
}

LevelEndOverlay::LevelEndOverlay(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(kIdleFrame, [this] { stop(); });
  addFrameScript(kRunningFrame, [this] { stop(); });
  addFrameScript(kHandOverFrame, [this] { handOver(); });
}

LevelEndAnimation* LevelEndOverlay::ins() const {
  return currentFrame() == kRunningFrame ? child<LevelEndAnimation>("ins") : nullptr;
}

bool LevelEndOverlay::running() const {
  if (currentLabel() != kRunningLabel) return false;
  LevelEndAnimation* animation = ins();
  return animation && animation->currentFrame() >= 2;
}

void LevelEndOverlay::startLevelEnd() {
  if (running()) return;
  gotoAndStop(kRunningFrame);
  if (LevelEndAnimation* animation = ins()) animation->gotoAndPlay(2);
}

void LevelEndOverlay::holdAnimation() {
  if (running()) ins()->stop();
}

void LevelEndOverlay::releaseAnimation() {
  if (running()) ins()->play();
}

void LevelEndOverlay::handOver() {
  stop();
  Ads* shell = Ads::of(this);
  if (shell) {
    shell->ListenerFun();
    if (shell->takeLevelEndFollowUp() && shell->currentLevel()) shell->currentLevel()->gotoAndStop("finalpages");
  }
  gotoAndStop(kIdleFrame);
}

}  // namespace vel
