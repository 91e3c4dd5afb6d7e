#pragma once

namespace vel {

class BehaviourRegistry;

// Level 1's item close-up panel and the close-ups its frames hold.
void registerL1ItemPanel(BehaviourRegistry& registry);

}  // namespace vel
