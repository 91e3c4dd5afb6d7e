#pragma once

#include <memory>

#include "display/clip.h"

namespace vel {

// The loading animation of the splash page (mainloadmc). It waits a second on
// its first frame, plays, and hands over to the title page at its end.
class SplashLoader : public Clip {
 public:
  static constexpr const char* kLoadingLabel = "loading";
  static constexpr const char* kAdLabel = "ad";
  static constexpr const char* kLoadedLabel = "loaded";
  static constexpr int kStartDelayMs = 1000;

  explicit SplashLoader(std::shared_ptr<const Timeline> timeline);
};

}  // namespace vel
