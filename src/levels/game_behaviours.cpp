#include "levels/game_behaviours.h"

#include "engine/engine_behaviours.h"
#include "levels/level1/level1_behaviours.h"
#include "props/prop_behaviours.h"
#include "shell/shell_behaviours.h"

namespace vel {

void registerGameBehaviours(BehaviourRegistry& registry) {
  registerShellBehaviours(registry);
  registerEngineBehaviours(registry);
  registerPropBehaviours(registry);
  registerLevel1Behaviours(registry);
}

}  // namespace vel
