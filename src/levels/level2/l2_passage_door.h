#pragma once

#include <memory>

#include "display/clip.h"

namespace vel {

// The passage beside hub 1's button panel: shut until the panel's order is
// solved, then a click on `cc` takes the player straight to the scene behind.
// The jump plays no sound and leaves the selection as it is.
class L2PassageDoor : public Clip {
 public:
  static constexpr int kShutFrame = 1;
  static constexpr int kOpenFrame = 2;
  static constexpr const char* kBehindLabel = "f1";

  explicit L2PassageDoor(std::shared_ptr<const Timeline> timeline);
  void goFun(Event& e);
};

}  // namespace vel
