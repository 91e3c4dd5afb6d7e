// The runs that the shared buttons start: play, resume, next, and again.
#include "engine/level_document.h"
#include "shell/ads.h"
#include "shell/level_hosting.h"
#include "shell/my_var.h"

namespace vel {

void LevelHosting::play() {
  if (!currentLevel_) return;
  LevelDocument& level = *currentLevel_;
  level.startFun();
  beginRun(level);
  levelCompleted_ = false;
  shell_.advertising().newGame();
  shell_.timers().startGameTick();
  gameStarted_ = true;
  // The first scene's set-up starts the level clock in gid in the tick's place.
  level.gotoAndStop(Ads::kMainLabel);
}

void LevelHosting::resume() {
  if (!currentLevel_) return;
  LevelDocument& level = *currentLevel_;
  level.gametimeStart = true;
  gameStarted_ = true;
  level.tInt.stop();
  shell_.timers().startCountdown();  // its first tick comes after the load has restored timeCnt
  MyVar::monopen = true;
  level.loadFun();
  // A save without a count in range (an old or damaged one) starts it afresh:
  // the countdown never shows a negative number.
  if (!(level.timeCnt > 0 && level.timeCnt <= ShellTimers::kCountdownStart)) level.timeCnt = ShellTimers::kCountdownStart;
  level.GoFun();
  // In place of the level clock that the resumed scene's set-up started.
  level.gid.stop();
  shell_.timers().startGameTick();
}

void LevelHosting::next() {
  if (!currentLevel_) return;
  LevelDocument& level = *currentLevel_;
  beginRun(level);
  shell_.timers().startGameTick();
  level.gotoAndStop(Ads::kMainLabel);
}

void LevelHosting::beginRun(LevelDocument& level) {
  MyVar::monopen = true;
  level.timeCnt = ShellTimers::kCountdownStart;
  level.gametimeStart = true;
  shell_.timers().initAds();
  level.gid.stop();
}

}  // namespace vel
