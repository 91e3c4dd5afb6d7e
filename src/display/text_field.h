#pragma once

#include <memory>
#include <string>

#include "display/display_object.h"
#include "display/timeline.h"

namespace vel {

// Measures text. The SDL front end measures with its font; tests and the
// headless game use FixedWidthMetrics.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // Width and height of the text (lines split on '\n') at the given font size.
  virtual Point measure(const std::string& text, double size) const = 0;
};

// Each character is 0.6 of the size wide, each line 1.2 of the size high.
class FixedWidthMetrics : public TextMetrics {
 public:
  Point measure(const std::string& text, double size) const override;
};

class TextField : public DisplayObject {
 public:
  TextField() = default;
  explicit TextField(const TextSpec& spec);

  std::string text;
  double width = 100;  // the field's box
  double height = 20;
  double size = 14;
  Colour colour = 0x000000;
  TextSpec::Align align = TextSpec::Align::Left;

  void appendText(const std::string& more) { text += more; }
  double textWidth() const;
  double textHeight() const;

  Rect ownBounds() const override;
  bool ownShapeContains(Point local, bool exact) const override;

  static void setMetrics(std::shared_ptr<const TextMetrics> metrics);
  static const TextMetrics& metrics();
};

}  // namespace vel
