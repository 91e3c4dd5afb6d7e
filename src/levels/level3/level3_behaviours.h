#pragma once

namespace vel {

class BehaviourRegistry;
struct ItemList;

// Lists level 3 among the game's levels and binds its document and its props: the scene wrappers, the hubs and their spots.
void registerLevel3Behaviours(BehaviourRegistry& registry, const ItemList& items);

// One per hub, family of small props or puzzle.
void registerL3Scenes(BehaviourRegistry& registry);
void registerL3Pickups(BehaviourRegistry& registry);
void registerL3ClueSpots(BehaviourRegistry& registry);
void registerL3LadderSpot(BehaviourRegistry& registry);
void registerL3FinalDoor(BehaviourRegistry& registry);
void registerL3DialLocks(BehaviourRegistry& registry);
void registerL3ItemUseCloseups(BehaviourRegistry& registry);
void registerL3Hub1Closeups(BehaviourRegistry& registry);
void registerL3ItemPanel(BehaviourRegistry& registry, const ItemList& items);
void registerL3StepCloseups(BehaviourRegistry& registry);
void registerL3DragClear(BehaviourRegistry& registry);
void registerL3ButtonPuzzles(BehaviourRegistry& registry);
void registerL3TwoPieceCloseups(BehaviourRegistry& registry);
void registerL3WaitLamps(BehaviourRegistry& registry);

}  // namespace vel
