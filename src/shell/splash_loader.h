#pragma once

#include <memory>

#include "display/clip.h"

namespace vel {

// The loading animation of the splash page (mainloadmc). It waits a second on
// its first frame, plays, and hands over to the title page at its end.
class SplashLoader : public Clip {
 public:
  static constexpr int kAdFrame = 134;
  static constexpr int kLastFrame = 176;
  static constexpr int kStartDelayMs = 1000;

  explicit SplashLoader(std::shared_ptr<const Timeline> timeline);
};

}  // namespace vel
