#pragma once

#include <string>
#include <vector>

#include "content/behaviour_registry.h"
#include "props/clue_marker.h"
#include "props/code_lock.h"
#include "props/exit_door.h"
#include "props/flag_view.h"
#include "props/item_pickup.h"
#include "props/listed_scene_hub.h"
#include "props/passage_door.h"
#include "props/scene_hub.h"
#include "props/scene_wrapper.h"
#include "props/spot_closeup.h"
#include "props/spot_view.h"

namespace vel {

// Binds the families' own symbols (the empty scene hub of scenes whose hub is
// still to come).
void registerPropBehaviours(BehaviourRegistry& registry);

// Each binds a level's symbol to a family with that prop's table, and declares
// what the table makes the prop look up, so the content check finds gaps.
void bindSceneWrapper(BehaviourRegistry& registry, const std::string& symbol, WrapperTable table = {});
void bindSceneHub(BehaviourRegistry& registry, const std::string& symbol, HubTable table);
// A level's scenes 1..N in the order given: "<level>SceneWrapper"K holding
// "<level>SceneHub"K, every hub on the level's one HubState.
void bindScenes(BehaviourRegistry& registry, const std::string& level, HubState state, std::vector<HubTable> hubs);
void bindListedSceneHub(BehaviourRegistry& registry, const std::string& symbol, ListedHubTable table);
void bindSpotCloseup(BehaviourRegistry& registry, const std::string& symbol, CloseupStages stages);
void bindSpotView(BehaviourRegistry& registry, const std::string& symbol, ViewTable table);
// A close-up and its spot's view, read from the stages: the finished look
// once the first stage is passed, with each later stage's pick-ups on it
// until taken, each shown once the stage that leads to it is passed.
void bindSpotCloseupWithView(BehaviourRegistry& registry, const std::string& closeup, const std::string& view,
                             CloseupStages stages);
void bindFlagView(BehaviourRegistry& registry, const std::string& symbol, FlagViewTable table);
void bindItemPickup(BehaviourRegistry& registry, const std::string& symbol, std::vector<PickupRow> rows);
void bindCodeLock(BehaviourRegistry& registry, const std::string& symbol, LockTable table);
// A lock's close-up and its spot's view, whose finished look shows once the
// lock is solved, each prize on it until taken.
void bindCodeLockWithView(BehaviourRegistry& registry, const std::string& closeup, const std::string& view,
                          LockTable table);
void bindExitDoor(BehaviourRegistry& registry, const std::string& symbol, DoorTable table);
void bindExitKeyhole(BehaviourRegistry& registry, const std::string& symbol, KeyholeTable table);
void bindPassageDoor(BehaviourRegistry& registry, const std::string& symbol, PassageTable table);
void bindClueMarker(BehaviourRegistry& registry, const std::string& symbol, ClueTable table);

}  // namespace vel
