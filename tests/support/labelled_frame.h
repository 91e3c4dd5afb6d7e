#pragma once

#include <string>

#include "display/clip.h"

namespace vel {

// The frame that a label names on the clip's timeline (0 where it has none),
// for tests that compare frame numbers with a family's named frame.
inline int labelledFrame(const Clip& clip, const std::string& label) {
  return clip.timeline().frameOf(label).value_or(0);
}

}  // namespace vel
