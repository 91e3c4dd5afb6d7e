// The shared buttons that start a run: play, resume, next, and again.
#include "engine/level_document.h"
#include "shell/ads.h"
#include "shell/my_var.h"

namespace vel {

// The shell's countdown (initAds) and its game tick in gid are started by the
// shell timers; until they exist, the handles are only cleared here.

void Ads::play_fun(Event&) {
  if (!currentLevel) return;
  LevelDocument& level = *currentLevel;
  level.startFun();
  MyVar::monopen = true;
  level.timeCnt = kCountdownStart;
  level.gametimeStart = true;
  level.gid.stop();
  AdRecallFun();
  gametimeStart = true;
  level.gotoAndStop(kMainLabel);
}

void Ads::loadbtn_fun(Event&) {
  if (!currentLevel) return;
  LevelDocument& level = *currentLevel;
  level.gametimeStart = true;
  gametimeStart = true;
  level.tInt.stop();
  MyVar::monopen = true;
  level.loadFun();
  level.GoFun();
  level.gid.stop();
}

void Ads::nxtpage(Event&) {
  if (!currentLevel) return;
  LevelDocument& level = *currentLevel;
  MyVar::monopen = true;
  level.timeCnt = kCountdownStart;
  level.gametimeStart = true;
  level.gid.stop();
  level.gotoAndStop(kMainLabel);
}

void Ads::playNow(Event&) { ListenerFun(); }

void Ads::AdRecallFun() {
  // A new game ends the mark of a completed level; the new interstitial
  // request joins here with advertising.
  LevelCompletbg = false;
  adStatus = false;
}

}  // namespace vel
