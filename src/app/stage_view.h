#pragma once

#include "display/geometry.h"

namespace vel {

// The stage stretched over a window without keeping its aspect ratio: x and y
// scale separately, for drawing and, inverted, for pointer positions.
class StageView {
 public:
  // Window size in the units of mouse events, and the renderer's size in pixels
  // (they differ on high-density displays).
  void resize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

  Point windowToStage(double windowX, double windowY) const;
  // Finger positions arrive normalised to 0..1 over the window.
  Point normalisedToStage(double x, double y) const;
  // Stage units to renderer pixels.
  Matrix stageToPixels() const;

 private:
  int windowWidth_ = 800;
  int windowHeight_ = 480;
  int pixelWidth_ = 800;
  int pixelHeight_ = 480;
};

}  // namespace vel
