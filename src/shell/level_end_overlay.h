#pragma once

#include <memory>

#include "display/clip.h"

namespace vel {

class Ads;

// The level-complete animation `ins`: idle on frame 1, played from frame 2.
// Its frame 37 asks for the level-end interstitial, its frame 48 hands over.
class LevelEndAnimation : public Clip {
 public:
  static constexpr int kAdFrame = 37;
  static constexpr int kHandOverFrame = 48;
  explicit LevelEndAnimation(std::shared_ptr<const Timeline> timeline);
};

// The shell's level-end overlay `nMc`, above the level: frame 1 idle, frame 2
// ("a2") holds the animation, frame 3 hands the level over to its end page.
class LevelEndOverlay : public Clip {
 public:
  static constexpr const char* kRunningLabel = "a2";
  static constexpr int kIdleFrame = 1;
  static constexpr int kRunningFrame = 2;
  static constexpr int kHandOverFrame = 3;

  explicit LevelEndOverlay(std::shared_ptr<const Timeline> timeline);

  // What an exit door does once it stands open. A start while the overlay
  // runs already is the same level end and changes nothing.
  void startLevelEnd();
  bool running() const;
  // The exit dialog and the background hold the animation; their end lets it go on.
  void holdAnimation();
  void releaseAnimation();
  LevelEndAnimation* ins() const;

 private:
  void handOver();
};

}  // namespace vel
