#include "levels/game_behaviours.h"

#include "engine/engine_behaviours.h"

namespace vel {

void registerGameBehaviours(BehaviourRegistry& registry) { registerEngineBehaviours(registry); }

}  // namespace vel
