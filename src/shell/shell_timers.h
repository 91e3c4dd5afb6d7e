#pragma once

namespace vel {

class Ads;

// The shell's two one-second routines, kept in the held level's handles: the
// countdown in tInt, the game tick in gid. Each start first stops what the
// handle holds.
class ShellTimers {
 public:
  static constexpr int kTimerTickMs = 1000;
  static constexpr double kCountdownStart = 480;

  explicit ShellTimers(Ads& shell) : shell_(shell) {}

  void initAds();         // the countdown for a run: from 480, or tInt stopped once the level is over
  void startCountdown();  // going on from the level's timeCnt
  void startGameTick();
  // The pauses that the shell lifts start both routines again.
  void start();
  void stop();

 private:
  void timerFun();  // one tick of the countdown
  void gametimer(); // one tick of the game tick

  Ads& shell_;
};

}  // namespace vel
