/*
 * Reads a JSON look into optional fields, so that a field left out stays distinct from one that
 * was given. applyTo lays only the given fields over an existing look, which lets the same type
 * describe a full look and a change on one frame. A field that fails its check is reported and
 * left as not given, and reading carries on with the next.
 */
#include "content/look_fields.h"

#include "content/object_reader.h"

namespace vel {
namespace {

const char* const kColourFormat = "a colour \"#RRGGBB\"";

std::optional<Colour> readColour(ObjectReader& reader, const std::string& key) {
  const nlohmann::json* value = reader.raw(key);
  if (!value) return std::nullopt;
  std::optional<Colour> colour;
  if (value->is_string()) colour = parseColour(value->get<std::string>());
  if (!colour) reader.error(key, value->is_string() ? "bad colour " + value->dump() + ", expected \"#RRGGBB\""
                                                    : wrongType(kColourFormat, *value));
  return colour;
}

LookFields::ColourChange readColourOrNull(ObjectReader& reader, const std::string& key) {
  const nlohmann::json* value = reader.raw(key);
  if (!value) return {};
  // Null is a real choice, "no colour", so it counts as given. A bad colour comes back below as
  // not given, and applyTo then leaves the look's colour alone.
  if (value->is_null()) return {true, std::nullopt};
  auto colour = readColour(reader, key);
  return {colour.has_value(), colour};
}

std::optional<double> readAtLeast(ObjectReader& reader, const std::string& key, double minimum, bool inclusive) {
  auto v = reader.number(key);
  // The inclusive form accepts the minimum itself: with minimum 0, width 0 passes, while labelSize
  // 0 is refused with "must be more than 0".
  if (v && (inclusive ? *v < minimum : *v <= minimum)) {
    reader.error(key, "must be " + std::string(inclusive ? "at least " : "more than ") + std::to_string(int(minimum)));
    return std::nullopt;
  }
  return v;
}

}  // namespace

std::optional<Colour> parseColour(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  Colour c = 0;
  for (std::size_t i = 1; i < 7; ++i) {
    char ch = text[i];
    int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                         : -1;
    if (digit < 0) return std::nullopt;
    // Each digit pushes the earlier ones up four bits, so "#1A2B3C" grows from 0x1 to 0x1A and
    // ends as 0x1A2B3C, with red in the highest byte.
    c = c << 4 | static_cast<Colour>(digit);
  }
  return c;
}

LookFields readLookFields(const nlohmann::json& object, const std::string& path, Problems& problems) {
  LookFields f;
  if (!object.is_object()) {
    problems.add(path, wrongType("an object", object));
    return f;
  }
  ObjectReader r(object, path, problems);
  using Shape = Look::Shape;
  f.shape = r.word<Shape>("shape", "shape", {{"rect", Shape::Rect}, {"ellipse", Shape::Ellipse}, {"none", Shape::None}});
  f.x = r.number("x");
  f.y = r.number("y");
  f.width = readAtLeast(r, "width", 0, true);
  f.height = readAtLeast(r, "height", 0, true);
  f.fill = readColourOrNull(r, "fill");
  f.outline = readColourOrNull(r, "outline");
  f.outlineWidth = readAtLeast(r, "outlineWidth", 0, true);
  f.label = r.string("label");
  f.labelColour = readColour(r, "labelColour");
  f.labelSize = readAtLeast(r, "labelSize", 0, false);
  if (const nlohmann::json* art = r.raw("art")) {
    if (art->is_null()) {
      // The empty string marks an explicit null, which is why an empty file name is refused below
      // instead of being taken as "no picture".
      f.art = "";
    } else if (art->is_string() && !art->get<std::string>().empty()) {
      f.art = art->get<std::string>();
    } else {
      r.error("art", art->is_string() ? "empty file name" : wrongType("an SVG file name or null", *art));
    }
  }
  r.finish();
  return f;
}

void LookFields::applyTo(Look& look) const {
  if (shape) look.shape = *shape;
  if (x) look.x = *x;
  if (y) look.y = *y;
  if (width) look.width = *width;
  if (height) look.height = *height;
  // When null was given, this copies an empty colour and so clears the fill.
  if (fill.given) look.fill = fill.colour;
  if (outline.given) look.outline = outline.colour;
  if (outlineWidth) look.outlineWidth = *outlineWidth;
  if (label) look.label = *label;
  if (labelColour) look.labelColour = *labelColour;
  if (labelSize) look.labelSize = *labelSize;
  if (art) look.art = *art;
}

Look lookFrom(const LookFields& fields) {
  Look look;
  // Set before the fields are applied, so that a given shape, "none" included, replaces it.
  // Changes on later frames use applyTo directly and keep the shape they find.
  look.shape = Look::Shape::Rect;
  fields.applyTo(look);
  return look;
}

}  // namespace vel
