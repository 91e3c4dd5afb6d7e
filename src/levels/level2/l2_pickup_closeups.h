#pragma once

#include <memory>

#include "display/clip.h"

namespace vel {

// The token box's small look: its face `mm` shows the box open once it was
// opened, without the token once that was taken. It takes no input.
class L2Round9BoxView : public Clip {
 public:
  static constexpr int kOpenFace = 2;
  explicit L2Round9BoxView(std::shared_ptr<const Timeline> timeline);
};

// The face of that look: a still picture on each of its frames.
class L2Round9BoxFace : public Clip {
 public:
  explicit L2Round9BoxFace(std::shared_ptr<const Timeline> timeline);
};

}  // namespace vel
