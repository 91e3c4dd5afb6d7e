#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "content/problems.h"
#include "display/look.h"

namespace vel {

// The look fields one entry of a content file gives; the others keep the value
// they had. A symbol's own look, a plain child's look and each per-frame change
// are read the same way.
struct LookFields {
  // fill and outline may be given as null: no fill, no outline.
  struct ColourChange {
    bool given = false;
    std::optional<Colour> colour;
  };

  std::optional<Look::Shape> shape;
  std::optional<double> x, y, width, height;
  ColourChange fill, outline;
  std::optional<double> outlineWidth;
  std::optional<std::string> label;
  std::optional<Colour> labelColour;
  std::optional<double> labelSize;
  // The file as the content names it (null: none, given as ""); the parser
  // resolves and checks it.
  std::optional<std::string> art;

  void applyTo(Look& look) const;
};

// Reads a look object at `path`; errors go to `problems`.
LookFields readLookFields(const nlohmann::json& object, const std::string& path, Problems& problems);

// A look written out in full starts as a rectangle: that is what placeholder art
// wants nearly always.
Look lookFrom(const LookFields& fields);

// "#RRGGBB" -> 0xRRGGBB.
std::optional<Colour> parseColour(const std::string& text);

}  // namespace vel
