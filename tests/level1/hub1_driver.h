#pragma once

#include "support/hub_driver.h"

namespace vel::test {

// Level 1 played from its first scene, hub 1, through the whole game.
using Hub1Driver = HubDriver<1, 1>;

}  // namespace vel::test
