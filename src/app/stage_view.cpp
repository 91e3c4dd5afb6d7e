/*
 * Maps window and finger positions to stage units and stage units to pixels, each axis by its own
 * ratio, from the sizes last given to resize.
 */
#include "app/stage_view.h"

#include <algorithm>

#include "display/stage.h"

namespace vel {

void StageView::resize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
  // A minimised window can report zero; keep the mapping invertible.
  windowWidth_ = std::max(windowWidth, 1);
  windowHeight_ = std::max(windowHeight, 1);
  pixelWidth_ = std::max(pixelWidth, 1);
  pixelHeight_ = std::max(pixelHeight, 1);
}

// Not clamped: a position left of the window gives a negative stage x.
Point StageView::windowToStage(double windowX, double windowY) const {
  return {windowX * Stage::kWidth / windowWidth_, windowY * Stage::kHeight / windowHeight_};
}

Point StageView::normalisedToStage(double x, double y) const { return {x * Stage::kWidth, y * Stage::kHeight}; }

Matrix StageView::stageToPixels() const {
  Matrix m;
  m.a = pixelWidth_ / Stage::kWidth;
  m.d = pixelHeight_ / Stage::kHeight;
  return m;
}

}  // namespace vel
