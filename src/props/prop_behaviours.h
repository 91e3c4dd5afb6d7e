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
void bindListedSceneHub(BehaviourRegistry& registry, const std::string& symbol, ListedHubTable table);
void bindSpotCloseup(BehaviourRegistry& registry, const std::string& symbol, CloseupStages stages);
void bindSpotView(BehaviourRegistry& registry, const std::string& symbol, ViewTable table);
void bindFlagView(BehaviourRegistry& registry, const std::string& symbol, FlagViewTable table);
void bindItemPickup(BehaviourRegistry& registry, const std::string& symbol, std::vector<PickupRow> rows);
void bindCodeLock(BehaviourRegistry& registry, const std::string& symbol, LockTable table);
void bindExitDoor(BehaviourRegistry& registry, const std::string& symbol, DoorTable table);
void bindExitKeyhole(BehaviourRegistry& registry, const std::string& symbol, KeyholeTable table);
void bindClueMarker(BehaviourRegistry& registry, const std::string& symbol, ClueTable table);

}  // namespace vel
