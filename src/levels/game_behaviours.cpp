#include "levels/game_behaviours.h"

#include "levels/level1/level1_behaviours.h"
#include "levels/level2/level2_behaviours.h"
#include "levels/level3/level3_behaviours.h"
#include "props/prop_behaviours.h"
#include "shell/shell_behaviours.h"

namespace vel {

void registerGameBehaviours(BehaviourRegistry& registry, const ItemLists& items) {
  registerShellBehaviours(registry);
  registerPropBehaviours(registry);
  // The game's levels, in their order: each line is a level's folder.
  registerLevel1Behaviours(registry, items.level(1));
  registerLevel2Behaviours(registry, items.level(2));
  registerLevel3Behaviours(registry, items.level(3));
}

}  // namespace vel
