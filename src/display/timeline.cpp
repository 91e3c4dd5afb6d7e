/*
 * Finds a label's frame and the look that holds on a frame.
 */
#include "display/timeline.h"

#include <iterator>

namespace vel {

std::optional<int> Timeline::frameOf(const std::string& label) const {
  for (const auto& [name, frame] : labels) {
    if (name == label) return frame;
  }
  return std::nullopt;
}

const Look& Timeline::lookAt(int frame) const {
  // With looks at 5 and 10, frame 7 steps back to 5, and frame 3 gets the base look.
  auto after = frameLooks.upper_bound(frame);
  if (after == frameLooks.begin()) return look;
  return std::prev(after)->second;
}

}  // namespace vel
