#pragma once

#include "content/behaviour_registry.h"

namespace vel {

// Binds the level documents Velloran1..Velloran3 to their symbols, with what
// each needs of its content.
void registerEngineBehaviours(BehaviourRegistry& registry);

}  // namespace vel
