/*
 * A text field's box and the text measuring shared by all fields. Bounds and hit area join the box
 * with what the base class reports, and text sizes are measured afresh on each call, so changed
 * text or metrics show at once.
 */
#include "display/text_field.h"

#include <algorithm>

namespace vel {

namespace {
std::shared_ptr<const TextMetrics>& installedMetrics() {
  // Created on first use, and returned by reference so that setMetrics can replace it.
  static std::shared_ptr<const TextMetrics> metrics = std::make_shared<FixedWidthMetrics>();
  return metrics;
}
}  // namespace

Point FixedWidthMetrics::measure(const std::string& text, double size) const {
  if (text.empty()) return {};
  // For "ab\ncde" at size 10, widest is 3 and lines is 2, giving 18 by 24. A trailing newline adds
  // a line.
  std::size_t lines = 1, widest = 0, current = 0;
  for (unsigned char ch : text) {
    if (ch == '\n') {
      ++lines;
      current = 0;
    } else if ((ch & 0xC0) != 0x80) {  // count characters, not UTF-8 continuation bytes
      widest = std::max(widest, ++current);
    }
  }
  return {0.6 * size * static_cast<double>(widest), 1.2 * size * static_cast<double>(lines)};
}

TextField::TextField(const TextSpec& spec)
    : text(spec.text), width(spec.width), height(spec.height), size(spec.size), colour(spec.colour),
      align(spec.align) {}

double TextField::textWidth() const { return metrics().measure(text, size).x; }
double TextField::textHeight() const { return metrics().measure(text, size).y; }

Rect TextField::ownBounds() const { return Rect::of(0, 0, width, height).united(DisplayObject::ownBounds()); }

bool TextField::ownShapeContains(Point local, bool exact) const {
  return Rect::of(0, 0, width, height).contains(local) || DisplayObject::ownShapeContains(local, exact);
}

void TextField::setMetrics(std::shared_ptr<const TextMetrics> metrics) {
  // Null brings back the fixed-width metrics, so metrics() has an object to dereference.
  installedMetrics() = metrics ? std::move(metrics) : std::make_shared<FixedWidthMetrics>();
}

const TextMetrics& TextField::metrics() { return *installedMetrics(); }

}  // namespace vel
