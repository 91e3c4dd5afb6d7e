#pragma once

namespace vel {

class BehaviourRegistry;

// Hub 5's props that have files of their own; its hub file registers them.
void registerL1CandleCodeLock(BehaviourRegistry& registry);

}  // namespace vel
