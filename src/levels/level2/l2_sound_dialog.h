#pragma once

#include <memory>

#include "display/clip.h"

namespace vel {

// Level 2's own copy of the sound dialog (`mute_bg`). Nothing in the game opens
// it: the shell's sound button opens the shell's dialog. It waits parked where
// its close button would slide it, with its toggles and close wired as a
// dialog's are and its link buttons left unwired, as level 2 opens no link.
class L2SoundDialog : public Clip {
 public:
  static constexpr double kParkedY = -650;
  static constexpr double kCloseSeconds = 0.8;
  static constexpr const char* kOnLabel = "on";  // a toggle's looks
  static constexpr const char* kOffLabel = "off";

  explicit L2SoundDialog(std::shared_ptr<const Timeline> timeline);

  void toggleFun(Event& e);
  void clsFun(Event& e);
};

}  // namespace vel
