#pragma once

namespace vel {

class BehaviourRegistry;

// Hub 2's colour lock on spot m1 and its view; hub 2 registers it with its spots.
void registerL1ColorCodeLock(BehaviourRegistry& registry);

}  // namespace vel
