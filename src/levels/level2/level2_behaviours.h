#pragma once

namespace vel {

class BehaviourRegistry;
struct ItemList;

// Lists level 2 among the game's levels and binds its document and its props: the scene wrappers, the hubs and their spots, the
// bar's scroller and the level's own widgets.
void registerLevel2Behaviours(BehaviourRegistry& registry, const ItemList& items);

// The scenes with their hubs, then one per prop or puzzle.
void registerL2Scenes(BehaviourRegistry& registry);
void registerL2ClueMarkers(BehaviourRegistry& registry);
void registerL2ExitDoor(BehaviourRegistry& registry);
void registerL2InventoryScroller(BehaviourRegistry& registry);
void registerL2SoundDialog(BehaviourRegistry& registry);
void registerL2ButtonOrder(BehaviourRegistry& registry);
void registerL2PickupCloseups(BehaviourRegistry& registry);
void registerL2WheelLocks(BehaviourRegistry& registry);
void registerL2ItemUseCloseups(BehaviourRegistry& registry);
void registerL2LinePush(BehaviourRegistry& registry);
void registerL2DialPuzzle(BehaviourRegistry& registry);
void registerL2CrossSwap(BehaviourRegistry& registry);
void registerL2TokenGrid(BehaviourRegistry& registry);
void registerL2ItemPanel(BehaviourRegistry& registry, const ItemList& items);
void registerL2SlotMechanisms(BehaviourRegistry& registry);
void registerL2BoxSlot(BehaviourRegistry& registry);

}  // namespace vel
