#pragma once

namespace vel {

class BehaviourRegistry;

// The stamp lock of hub 6's spot m4 and its view; hub 6 registers them.
void registerL1StampCodeLock(BehaviourRegistry& registry);

}  // namespace vel
