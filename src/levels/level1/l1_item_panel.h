#pragma once

namespace vel {

class BehaviourRegistry;
struct ItemList;

// Level 1's item close-up panel and the close-ups its frames hold, each on the
// panel frame the level's item list gives its item.
void registerL1ItemPanel(BehaviourRegistry& registry, const ItemList& items);

}  // namespace vel
