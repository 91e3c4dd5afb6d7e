/*
 * Runs the level-complete sequence through frame scripts on two nested clips. startLevelEnd parks
 * the overlay on its running label and plays the inner animation, whose labels call back into the
 * shell. The overlay's own hand-over frame rewires the shared buttons, sends the level to its end
 * page if that follow-up was still due, and returns to idle.
 */
#include "shell/level_end_overlay.h"

#include "engine/level_document.h"
#include "shell/ads.h"

namespace vel {

LevelEndAnimation::LevelEndAnimation(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(kAdLabel, [this] {
    // "handover" or the interstitial's follow-up, whichever comes first, hands over.
    if (Ads* shell = Ads::of(this)) shell->levelEndShowsAd();
  });
  addFrameScript(kHandOverLabel, [this] {
    if (Ads* shell = Ads::of(this)) shell->FianlGoFun();
  });
}

LevelEndOverlay::LevelEndOverlay(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(kIdleLabel, [this] { stop(); });
  addFrameScript(kRunningLabel, [this] { stop(); });
  addFrameScript(kHandOverLabel, [this] { handOver(); });
}

LevelEndAnimation* LevelEndOverlay::ins() const {
  return currentFrameLabel() == kRunningLabel ? child<LevelEndAnimation>("ins") : nullptr;
}

// Frame 1 is the animation's resting frame, so it counts as running only from frame 2. A true
// result also means ins() is not null, which holdAnimation and releaseAnimation rely on.
bool LevelEndOverlay::running() const {
  if (currentLabel() != kRunningLabel) return false;
  LevelEndAnimation* animation = ins();
  return animation && animation->currentFrame() >= 2;
}

void LevelEndOverlay::startLevelEnd() {
  if (running()) return;
  gotoAndStop(kRunningLabel);
  if (LevelEndAnimation* animation = ins()) animation->gotoAndPlay(LevelEndAnimation::kPlayingLabel);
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
  gotoAndStop(kIdleLabel);
}

}  // namespace vel
