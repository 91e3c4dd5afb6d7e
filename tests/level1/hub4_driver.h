#pragma once

#include "support/hub_driver.h"

namespace vel::test {

// Level 1 played on its fourth scene, "f3", where hub 4 stands.
class Hub4Driver : public HubDriver<1, 4> {
 public:
  using HubDriver::HubDriver;
  enum Spot { kBlade = 1, kKnife = 2, kCutter = 3, kDials = 4, kLight = 5 };
};

}  // namespace vel::test
