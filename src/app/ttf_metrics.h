#pragma once

#include <memory>

#include "app/font_cache.h"
#include "display/text_field.h"

namespace vel {

// Measures text with the font the renderer draws it in, so text fields report
// the size the player sees.
class TtfMetrics : public TextMetrics {
 public:
  explicit TtfMetrics(std::shared_ptr<FontCache> fonts) : fonts_(std::move(fonts)) {}
  Point measure(const std::string& text, double size) const override;

 private:
  std::shared_ptr<FontCache> fonts_;
};

// The whole pixel size a font is opened at to draw `size` units at `pixelsPerUnit`.
int fontPixelSize(double size, double pixelsPerUnit);

}  // namespace vel
