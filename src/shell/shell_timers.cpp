// The shell's two one-second routines: the countdown and the game tick.
#include "shell/shell_timers.h"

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
bool runCounts(Ads& shell, const LevelDocument& level) {
  return level.gametimeStart && shell.hosting().gameStarted() && !shell.lifecycle().inBackground() &&
         !shell.lifecycle().networkPaused() && !MyVar::Hint_clicked;
}

// The level-end overlay shows its advertisement on a frame labelled "adv".
bool overlayShowsAd(const Ads& shell) {
  auto* overlay = dynamic_cast<const Clip*>(shell.getChildByName("nMc"));
  return overlay && overlay->currentFrameLabel() == "adv";
}

}  // namespace

void ShellTimers::initAds() {
  LevelDocument* level = shell_.currentLevel();
  if (!level) return;
  if (level->gameStatus) {
    level->tInt.stop();
    return;
  }
  level->timeCnt = kCountdownStart;
  startCountdown();
}

void ShellTimers::startCountdown() {
  if (LevelDocument* level = shell_.currentLevel())
    level->tInt.start(kTimerTickMs, Owner(&shell_), [this] { timerFun(); });
}

void ShellTimers::startGameTick() {
  if (LevelDocument* level = shell_.currentLevel())
    level->gid.start(kTimerTickMs, Owner(&shell_), [this] { gametimer(); });
}

void ShellTimers::stop() {
  LevelDocument* level = shell_.currentLevel();
  if (!level) return;
  level->tInt.stop();
  level->gid.stop();
}

void ShellTimers::start() {
  startCountdown();
  startGameTick();
}

void ShellTimers::timerFun() {
  LevelDocument* held = shell_.currentLevel();
  if (!held) return;
  LevelDocument& level = *held;
  if (level.currentLabel() == kEndPageLabel) level.tInt.stop();
  if (!runCounts(shell_, level) || level.gameStatus) return;
  level.timeCnt -= 1;
  if (auto* text = shell_.child<TextField>("SampTxt")) text->text = countText(level.timeCnt);
  // The count starts over with a fresh period; reaching 0 does nothing else.
  if (level.timeCnt <= 0) {
    level.timeCnt = kCountdownStart;
    startCountdown();
  }
}

void ShellTimers::gametimer() {
  LevelDocument* held = shell_.currentLevel();
  if (!held) return;
  LevelDocument& level = *held;
  shell_.ListenerFun();
  if (level.currentLabel() == kEndPageLabel) {
    wireButton(level.getChildByName("more_btn"), &shell_, &Ads::morebtn_fun);
    level.gid.stop();
  }
  if (runCounts(shell_, level) && !overlayShowsAd(shell_)) level.score += kPointsPerTick;
}

}  // namespace vel
