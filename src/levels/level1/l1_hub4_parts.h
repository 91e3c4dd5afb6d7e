#pragma once

namespace vel {

class BehaviourRegistry;

// Hub 4's props that are not plain family members; the hub's registration
// binds them with its own.
void registerL1FourDialLock(BehaviourRegistry& registry);
void registerL1CoveredLight(BehaviourRegistry& registry);

}  // namespace vel
