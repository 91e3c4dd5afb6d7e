#pragma once

#include <memory>

#include "display/clip.h"

namespace vel {

class Ads;

// The level-complete animation `ins`: idle on frame 1, played from "playing".
// Its frame "ad" asks for the level-end interstitial, its "handover" hands over.
class LevelEndAnimation : public Clip {
 public:
  static constexpr const char* kPlayingLabel = "playing";
  static constexpr const char* kAdLabel = "ad";
  static constexpr const char* kHandOverLabel = "handover";
  explicit LevelEndAnimation(std::shared_ptr<const Timeline> timeline);
};

// The shell's level-end overlay `nMc`, above the level: "idle", then "a2",
// which holds the animation, then "handover", which hands the level over to
// its end page.
class LevelEndOverlay : public Clip {
 public:
  static constexpr const char* kRunningLabel = "a2";
  static constexpr const char* kIdleLabel = "idle";
  static constexpr const char* kHandOverLabel = "handover";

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
