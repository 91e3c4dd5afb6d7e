// The shared buttons that start a run: play, resume, next, and again.
#include "engine/level_document.h"
#include "shell/ads.h"
#include "shell/my_var.h"

namespace vel {

void Ads::play_fun(Event&) {
  if (!currentLevel) return;
  LevelDocument& level = *currentLevel;
  level.startFun();
  beginRun(level);
  AdRecallFun();
  startGameTick();
  gametimeStart = true;
  // The first scene's set-up starts the level clock in gid in the tick's place.
  level.gotoAndStop(kMainLabel);
}

void Ads::loadbtn_fun(Event&) {
  if (!currentLevel) return;
  LevelDocument& level = *currentLevel;
  level.gametimeStart = true;
  gametimeStart = true;
  level.tInt.stop();
  startCountdown();  // its first tick comes after the load has restored timeCnt
  MyVar::monopen = true;
  level.loadFun();
  // A save without a count in range (an old or damaged one) starts it afresh:
  // the countdown never shows a negative number.
  if (!(level.timeCnt > 0 && level.timeCnt <= kCountdownStart)) level.timeCnt = kCountdownStart;
  level.GoFun();
  // In place of the level clock that the resumed scene's set-up started.
  level.gid.stop();
  startGameTick();
}

void Ads::nxtpage(Event&) {
  if (!currentLevel) return;
  LevelDocument& level = *currentLevel;
  beginRun(level);
  startGameTick();
  level.gotoAndStop(kMainLabel);
}

void Ads::playNow(Event&) { ListenerFun(); }

void Ads::beginRun(LevelDocument& level) {
  MyVar::monopen = true;
  level.timeCnt = kCountdownStart;
  level.gametimeStart = true;
  initAds();
  level.gid.stop();
}

}  // namespace vel
