#pragma once

#include "content/behaviour_registry.h"

namespace vel {

// Binds every behaviour class of the game (shell, props, levels and their
// documents) to its symbol. Each layer adds its own registration function and
// calls it from here; this is also where the levels are listed, one line each.
void registerGameBehaviours(BehaviourRegistry& registry);

}  // namespace vel
