#pragma once

#include <memory>

#include "display/clip.h"

namespace vel {

// A level-select button (m1, m2, m3). The shell gives it its level number when
// it makes it live; the walkthrough dialog reads the number of the one that
// opened the running level.
class LevelButton : public Clip {
 public:
  using Clip::Clip;
  int num = 0;
};

}  // namespace vel
