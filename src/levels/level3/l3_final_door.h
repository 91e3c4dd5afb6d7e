#pragma once

#include <memory>

#include "display/clip.h"

namespace vel {

// The final door in the scene, on spot 5's small view: once the key has
// turned it opens (input off) and hands over to the shell's level end.
class L3FinalDoorExit : public Clip {
 public:
  static constexpr int kOpenFrom = 3;
  static constexpr int kBlockFrame = 4;
  static constexpr int kOpenFrame = 40;  // also "end": a resumed door starts the level end again
  static constexpr int kLastFrame = 62;

  explicit L3FinalDoorExit(std::shared_ptr<const Timeline> timeline);

 private:
  void open();
  void startLevelEnd();
  void endWithoutOverlay();
};

}  // namespace vel
