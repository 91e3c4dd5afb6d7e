#pragma once

#include <string>
#include <variant>

#include "display/timeline.h"

namespace vel {

// A frame given by number or by label.
using FrameRef = std::variant<int, std::string>;

// The frame number that `ref` names on the timeline: the number itself, or
// the label's frame, 0 where the timeline has no such label (the load check
// reports it as a content error, so a family never looks for it in play).
int frameNumber(const Timeline& timeline, const FrameRef& ref);

// The ref as a content error names it: "12" or "open".
std::string frameText(const FrameRef& ref);

}  // namespace vel
