#include "levels/game_behaviours.h"

namespace vel {

void registerGameBehaviours(BehaviourRegistry&) {}

}  // namespace vel
