#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vel {

// Colours are 0xRRGGBB; alpha comes from the object, not the colour.
using Colour = std::uint32_t;

struct Glow {
  Colour colour = 0xFFFFFF;
  double strength = 1;
  double blur = 6;
  bool operator==(const Glow&) const = default;
};

// The drawable shape of one object, in its own coordinates. The box starts at
// (x, y) relative to the object's registration point.
struct Look {
  enum class Shape { None, Rect, Ellipse };
  Shape shape = Shape::None;
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  std::optional<Colour> fill;
  std::optional<Colour> outline;
  double outlineWidth = 1;
  std::string label;  // text drawn centred in the box
  Colour labelColour = 0x000000;
  double labelSize = 14;
  // An SVG file drawn stretched over the box, above the fill and outline and
  // under the label; empty for none. The box stays the hit area either way.
  std::string art;

  bool drawsSomething() const { return shape != Shape::None; }
  bool operator==(const Look&) const = default;
};

}  // namespace vel
