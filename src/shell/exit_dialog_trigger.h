#pragma once

#include <memory>

#include "display/clip.h"

namespace vel {

// Exitbgshow: the exit's follow-up sends it to "open", whose script opens the
// exit dialog and returns it to frame 1. It draws nothing.
class ExitDialogTrigger : public Clip {
 public:
  static constexpr const char* kOpenLabel = "open";
  explicit ExitDialogTrigger(std::shared_ptr<const Timeline> timeline);
};

}  // namespace vel
