#pragma once

#include "support/hub_driver.h"

namespace vel::test {

// Level 1 played on its third scene, "f2", where hub 3 stands.
using Hub3Driver = HubDriver<1, 3>;

}  // namespace vel::test
