#pragma once

#include <memory>

#include "display/clip.h"

namespace vel {

// The final door in the scene, on spot 5's small view: once the key has
// turned it opens (input off) and hands over to the shell's level end.
class L3FinalDoorExit : public Clip {
 public:
  static constexpr const char* kShutLabel = "shut";
  static constexpr const char* kOpeningLabel = "opening";
  static constexpr const char* kBlockedLabel = "blocked";  // the level's input goes off here
  static constexpr const char* kOpenLabel = "end";  // a resumed door starts the level end again
  static constexpr const char* kLastLabel = "last";

  explicit L3FinalDoorExit(std::shared_ptr<const Timeline> timeline);

 private:
  void open();
  void startLevelEnd();
  void endWithoutOverlay();
};

}  // namespace vel
