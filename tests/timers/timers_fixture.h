#pragma once

#include <gtest/gtest.h>

#include <string>

#include "display/text_field.h"
#include "shell/shell_driver.h"

namespace vel::test {

// What the handles held, seen from one second of play: the countdown is the
// only routine of tInt; in gid, the level clock counts seconds and the shell's
// tick does not.
enum class Gid { empty, shellTick, levelClock };

inline const char* describe(Gid gid) {
  switch (gid) {
    case Gid::empty: return "empty";
    case Gid::shellTick: return "the shell's tick";
    case Gid::levelClock: return "the level clock";
  }
  return "?";
}

struct OneSecond {
  bool countdown;  // tInt held a routine
  Gid gid;
  int points;      // score gained
  double counted;  // countdown value lost
};

class TimersDriver : public ShellDriver {
 public:
  using ShellDriver::ShellDriver;
  static constexpr Clock::Ms kSecond = 1000;

  // To the level's start page, past its input block.
  void toLevel(int number) {
    toLevelSelect();
    openLevel(number);
  }

  OneSecond oneSecond() {
    LevelDocument& on = *level();
    const bool countdown = on.tInt.running();
    const bool gidHeld = on.gid.running();
    const int seconds = on.timerunss, score = on.score;
    const double count = on.timeCnt;
    advanceMs(kSecond);
    Gid gid = !gidHeld ? Gid::empty : on.timerunss != seconds ? Gid::levelClock : Gid::shellTick;
    return {countdown, gid, on.score - score, count - on.timeCnt};
  }

  std::string countdownText() const { return dynamic_cast<TextField*>(find("SampTxt"))->text; }
  std::string clockText(int number) const {
    auto* text = dynamic_cast<TextField*>(find(number == 3 ? "red.level.timer_txt" : "red.level.tmt.timer_txt"));
    return text ? text->text : "(no clock text)";
  }
};

}  // namespace vel::test
