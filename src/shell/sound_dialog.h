#pragma once

#include <memory>

#include "display/clip.h"

namespace vel {

class LevelDocument;

// mute_bg: the music and effects toggles of the held level (bg_snd, e_snd:
// frame 1 on, frame 2 muted), its close button cls and a rate button. The
// shell slides it in and out.
class SoundDialog : public Clip {
 public:
  // The looks of the music and effects toggles.
  static constexpr const char* kOnLabel = "on";
  static constexpr const char* kMutedLabel = "muted";
  // The close button's look once pressed.
  static constexpr const char* kClosePressedLabel = "pressed";

  explicit SoundDialog(std::shared_ptr<const Timeline> timeline);

  // The toggles show the held level's mutes; the shell calls it at every opening.
  void showMutes();

 private:
  void setUp();
  void musicToggle();
  void effectsToggle();
  LevelDocument* level() const;
};

}  // namespace vel
