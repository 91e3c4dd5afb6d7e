#pragma once

#include <memory>

#include "display/clip.h"

namespace vel {

// The set-up scripts of the shell's small dialogs: each wires its buttons on
// its frame 1; the shell shows and hides them.

// HomeMc: hmeyes_Btn drops the level with saving, hmeno_Btn goes back to it.
class HomeDialog : public Clip {
 public:
  explicit HomeDialog(std::shared_ptr<const Timeline> timeline);
};

// watch_vid: vid_Btn opens the level's walkthrough video, vidNo_Btn declines.
// Each answer counts once until the shell has acted on it.
class VideoHintDialog : public Clip {
 public:
  explicit VideoHintDialog(std::shared_ptr<const Timeline> timeline);

 private:
  void watch();
  void decline();
};

// popUp, the notice shown while no network is there: okBtn quits.
class OfflineDialog : public Clip {
 public:
  explicit OfflineDialog(std::shared_ptr<const Timeline> timeline);

 private:
  void quit();
};

// Opens the privacy page on a press.
class PrivacyButton : public Clip {
 public:
  explicit PrivacyButton(std::shared_ptr<const Timeline> timeline);

 private:
  void open();
};

}  // namespace vel
