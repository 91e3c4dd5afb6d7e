#pragma once

#include <string>
#include <string_view>

namespace vel {

// Why the text cannot be an SVG picture the front end can draw, or empty.
// Checked without any drawing library, so that a test can hold every picture
// of the content to it (loading only looks for the files): well-formed XML (one root element, tags that close in order,
// quoted attributes, no text outside the root), a root element `svg`, and a
// size to scale from (a viewBox, or a width and a height).
std::string svgProblem(std::string_view text);

}  // namespace vel
