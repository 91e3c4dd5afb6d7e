// The level's own clock: seconds played, shown as minutes and seconds, and
// the score it adds.
#include <string>

#include "display/text_field.h"
#include "engine/level_document.h"
#include "runtime/scheduler.h"

namespace vel {
namespace {

constexpr Clock::Ms kTickMs = 1000;
constexpr int kPointsPerTick = 7;

std::string twoDigits(int value) {
  std::string text = std::to_string(value);
  return text.size() < 2 ? "0" + text : text;
}

// The clock shows in the clip `tmt`, or on the document itself.
TextField* clockText(LevelDocument& level) {
  if (level.config().clockOnDocument) return level.child<TextField>("timer_txt");
  auto* holder = level.child<Container>("tmt");
  return holder ? holder->child<TextField>("timer_txt") : nullptr;
}

}  // namespace

void LevelDocument::startLevelClock() {
  // Replaces whatever gid holds: after a new game, the shell's tick that play started.
  gid.start(kTickMs, Owner(this), [this] { gametimer(); });
}

void LevelDocument::gametimer() {
  ++timerunss;
  min = twoDigits(timerunss / 60);
  sec = twoDigits(timerunss % 60);
  score += kPointsPerTick;
  if (TextField* text = clockText(*this)) text->text = min + ":" + sec;
}

}  // namespace vel
