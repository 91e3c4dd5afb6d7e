#pragma once

namespace vel {

class BehaviourRegistry;
struct ItemList;

// Lists level 1 among the game's levels and binds its document and its props: the scene wrappers, the hubs and their spots.
void registerLevel1Behaviours(BehaviourRegistry& registry, const ItemList& items);

// One per hub or puzzle.
void registerL1Scenes(BehaviourRegistry& registry);
void registerL1SceneHub1(BehaviourRegistry& registry);
void registerL1SceneHub2(BehaviourRegistry& registry);
void registerL1SceneHub3(BehaviourRegistry& registry);
void registerL1SceneHub4(BehaviourRegistry& registry);
void registerL1SceneHub5(BehaviourRegistry& registry);
void registerL1SceneHub6(BehaviourRegistry& registry);
void registerL1CodeLocks(BehaviourRegistry& registry);
void registerL1ExitDoor(BehaviourRegistry& registry);
void registerL1BowlCandle(BehaviourRegistry& registry);
void registerL1SlidingTilePuzzle(BehaviourRegistry& registry);

}  // namespace vel
