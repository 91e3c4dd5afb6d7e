#pragma once

#include <memory>

#include "display/clip.h"

namespace vel {

class L2DialPuzzle;

// One dial of hub 6's dial lock: 51 frames, notches on 1, 6, ..., 46, and
// frame 51 the position of frame 1 again, so it turns on for ever either way.
// Each notch carries the label "a" and its position (frame 51 frame 1's), and
// stops a turn there; the notches after frame 1 run the puzzle's test.
class L2DialWheel : public Clip {
 public:
  static constexpr int kFrames = 51;
  static constexpr int kStep = 5;  // frames from one notch to the next

  explicit L2DialWheel(std::shared_ptr<const Timeline> timeline);
  static bool notch(int frame) { return (frame - 1) % kStep == 0; }

 private:
  void atNotch(int frame);
  L2DialPuzzle* puzzle() const;
};

// Hub 6's four dials c1..c4 with their forward buttons Fwd1..Fwd4 and backward
// buttons Bwd1..Bwd4. It opens once dial 1 has stood on "a6" after a backward
// press and on "a10" after a forward press, in either order; the other dials
// have no part in the answer. Nothing is kept: each showing starts on frame 1.
// A turn blocks no input, so the level's input is left as it is throughout.
class L2DialPuzzle : public Clip {
 public:
  static constexpr int kDials = 4;
  static constexpr int kOpeningDelayMs = 200;
  static constexpr const char* kBackwardLabel = "a6";
  static constexpr const char* kForwardLabel = "a10";
  static constexpr const char* kLockOpeningLabel = "opening";  // where the solved puzzle's lock plays on

  explicit L2DialPuzzle(std::shared_ptr<const Timeline> timeline);

  Clip* dial(int n) const;
  bool FrwdClicked = false;
  bool BwdClicked = false;
  bool latched6() const { return latch6_; }
  bool latched10() const { return latch10_; }

  void fwdClick(Event& e);
  void bwdClick(Event& e);
  void EnterFrame(Event& e);
  void check_fun();

 private:
  void setUp();
  void wireButtons(bool on);
  void turning(bool on);
  void solved();

  int fwdDial_ = 0;
  int bwdDial_ = 0;
  bool fwdMark_ = false;
  bool bwdMark_ = false;
  bool latch6_ = false;
  bool latch10_ = false;
};

}  // namespace vel
