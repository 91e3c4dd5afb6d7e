#include "levels/game_behaviours.h"

#include "engine/engine_behaviours.h"
#include "shell/shell_behaviours.h"

namespace vel {

void registerGameBehaviours(BehaviourRegistry& registry) {
  registerShellBehaviours(registry);
  registerEngineBehaviours(registry);
}

}  // namespace vel
