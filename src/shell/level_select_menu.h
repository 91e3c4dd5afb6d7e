#pragma once

#include <memory>

#include "display/clip.h"

namespace vel {

// The level-select menu (lmc) of page 4: level buttons m1..m3 and the arrow n1,
// which moves the menu on to its further frames (art only).
class LevelSelectMenu : public Clip {
 public:
  explicit LevelSelectMenu(std::shared_ptr<const Timeline> timeline);

 private:
  void n1_fun();
};

}  // namespace vel
