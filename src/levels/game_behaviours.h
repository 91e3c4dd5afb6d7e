#pragma once

#include "content/behaviour_registry.h"

namespace vel {

// Binds every behaviour class of the game (shell, engine, props, levels) to its
// symbol. Each layer adds its own registration function and calls it from here.
void registerGameBehaviours(BehaviourRegistry& registry);

}  // namespace vel
