// The shell's two one-second routines: the countdown and the game tick.
#include <sstream>
#include <string>

#include "display/buttons.h"
#include "display/text_field.h"
#include "engine/level_document.h"
#include "runtime/scheduler.h"
#include "shell/ads.h"
#include "shell/my_var.h"

namespace vel {
namespace {

constexpr const char* kEndPageLabel = "finalpages";
constexpr int kPointsPerTick = 7;

// The count as a decimal number: a whole count without a fraction.
std::string countText(double count) {
  if (count == static_cast<double>(static_cast<long long>(count))) return std::to_string(static_cast<long long>(count));
  std::ostringstream out;
  out << count;
  return out.str();
}

// What both routines require before they count: a live run that no pause holds.
bool runCounts(const Ads& shell, const LevelDocument& level) {
  return level.gametimeStart && shell.gametimeStart && !shell.timedeactive && !shell.gameInterPause &&
         !MyVar::Hint_clicked;
}

// The level-end overlay shows its advertisement on a frame labelled "adv".
bool overlayShowsAd(const Ads& shell) {
  auto* overlay = dynamic_cast<const Clip*>(shell.getChildByName("nMc"));
  return overlay && overlay->currentFrameLabel() == "adv";
}

}  // namespace

void Ads::initAds() {
  if (!currentLevel) return;
  LevelDocument& level = *currentLevel;
  if (level.gameStatus) {
    level.tInt.stop();
    return;
  }
  level.timeCnt = kCountdownStart;
  startCountdown();
}

void Ads::startCountdown() {
  if (currentLevel) currentLevel->tInt.start(kTimerTickMs, Owner(this), [this] { timerFun(); });
}

void Ads::startGameTick() {
  if (currentLevel) currentLevel->gid.start(kTimerTickMs, Owner(this), [this] { gametimer(); });
}

void Ads::stopShellTimers() {
  if (!currentLevel) return;
  currentLevel->tInt.stop();
  currentLevel->gid.stop();
}

// The pauses that the shell lifts start both of its routines again.
void Ads::startShellTimers() {
  startCountdown();
  startGameTick();
}

void Ads::timerFun() {
  if (!currentLevel) return;
  LevelDocument& level = *currentLevel;
  if (level.currentLabel() == kEndPageLabel) level.tInt.stop();
  if (!runCounts(*this, level) || level.gameStatus) return;
  level.timeCnt -= 1;
  if (auto* text = child<TextField>("SampTxt")) text->text = countText(level.timeCnt);
  // The count starts over with a fresh period; reaching 0 does nothing else.
  if (level.timeCnt <= 0) {
    level.timeCnt = kCountdownStart;
    startCountdown();
  }
}

void Ads::gametimer() {
  if (!currentLevel) return;
  LevelDocument& level = *currentLevel;
  ListenerFun();
  if (level.currentLabel() == kEndPageLabel) {
    wireButton(level.getChildByName("more_btn"), this, &Ads::morebtn_fun);
    level.gid.stop();
  }
  if (runCounts(*this, level) && !overlayShowsAd(*this)) level.score += kPointsPerTick;
}

}  // namespace vel
