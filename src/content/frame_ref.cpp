/*
 * Reads a FrameRef by whichever alternative it holds; a number passes through without being
 * checked against the timeline's length.
 */
#include "content/frame_ref.h"

namespace vel {

int frameNumber(const Timeline& timeline, const FrameRef& ref) {
  if (const int* number = std::get_if<int>(&ref)) return *number;
  return timeline.frameOf(std::get<std::string>(ref)).value_or(0);
}

std::string frameText(const FrameRef& ref) {
  return std::holds_alternative<int>(ref) ? std::to_string(std::get<int>(ref)) : std::get<std::string>(ref);
}

}  // namespace vel
