#pragma once

#include <memory>

#include "display/clip.h"

namespace vel {

// Hub 6's four light switches, switch k named dk: at most one shows lit,
// while the flag of every switch lit at least once stays set for the colour lock.
class L2LightSwitchPanel : public Clip {
 public:
  static constexpr int kSwitches = 4;
  static constexpr const char* kUnlitLabel = "unlit";
  static constexpr const char* kLitLabel = "lit";

  explicit L2LightSwitchPanel(std::shared_ptr<const Timeline> timeline);
  Clip* lightSwitch(int k) const { return child<Clip>("d" + std::to_string(k)); }
  static bool* litFlag(int k);

  void mcclick(Event& e);
};

}  // namespace vel
