/*
 * Measures text of one or more lines from its widest line and the font's line skip, and chooses
 * the whole pixel size for a font.
 */
#include "app/ttf_metrics.h"

#include <algorithm>
#include <cmath>

namespace vel {

int fontPixelSize(double size, double pixelsPerUnit) {
  return std::clamp(static_cast<int>(std::lround(size * pixelsPerUnit)), 1, 512);
}

Point TtfMetrics::measure(const std::string& text, double size) const {
  if (text.empty() || size <= 0) return {0, 0};
  int pixels = fontPixelSize(size, 1);
  TTF_Font* font = fonts_->at(pixels);
  double widest = 0;
  int lines = 0;
  size_t start = 0;
  // Empty lines count towards the height, so "a\n" is two lines high.
  while (true) {
    size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    int w = 0;
    int h = 0;
    if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) widest = std::max(widest, double(w));
    ++lines;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // The font is opened at a whole size; scale to the size asked for.
  double unit = size / pixels;
  // Size 12.4 is measured at 12 pixels, then scaled by 12.4 / 12.
  return {widest * unit, lines * TTF_FontLineSkip(font) * unit};
}

}  // namespace vel
