#pragma once

#include <memory>

#include "display/clip.h"
#include "props/input_block.h"

namespace vel {

// The final door's close-up on hub 6's spot 5: a tap opens the cover `mc1`,
// the final key used on the keyhole `mc` turns (played, input off), and the
// close-up then retires its spot and closes the zoom so the door is seen
// opening in the scene.
class L3FinalDoorCloseup : public Clip {
 public:
  static constexpr int kFinalKey = 45;
  static constexpr int kSpot = 5;
  static constexpr int kKeyholeFrame = 2;
  static constexpr int kTurnFrom = 3;
  static constexpr int kTurnedFrame = 8;
  static constexpr int kRestFrame = 9;

  explicit L3FinalDoorCloseup(std::shared_ptr<const Timeline> timeline);
  void mc1_fun(Event& e);
  void mc_fun(Event& e);

 private:
  // Frames 1 and 2 go to the done look once the key has turned; false then.
  bool waiting();
  void keyTurned();

  InputBlock block_;
};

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
