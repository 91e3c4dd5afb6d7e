// Level 3's small props: the loose pick-ups, the gear in hub 2's spot 1, the
// two clue spots, the ladder target, the final door's close-up and exit, and
// the lamps beside the steps that wait for progress elsewhere.
#include <string>
#include <vector>

#include "content/behaviour_registry.h"
#include "levels/level3/my_var3.h"
#include "levels/level3/l3_final_door.h"
#include "levels/level3/l3_stage_rows.h"
#include "levels/level3/level3_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar3;

struct PickupBinding {
  const char* symbol;
  int item;
  bool* taken;
  int retiresSpot = 0;  // the spot of the hub holding it that the take finishes
};

const std::vector<PickupBinding>& pickups() {
  static const std::vector<PickupBinding> rows = {
      {"L3SetsPickup", 34, &V::sets_taken},
      {"L3NonPickup", 5, &V::non_taken},
      {"L3CottonPickup", 24, &V::cotton_taken},
      {"L3BrussPickup", 18, &V::bruss_taken},
      {"L3StonePickup", 1, &V::stone_taken},
      {"L3PipePickup", 8, &V::pipe_taken},
      {"L3WirePickup", 28, &V::wire_taken},
      {"L3LaderPickup", 42, &V::lader_taken},
      {"L3MatchboxPickup", 6, &V::matchbox_taken},
      {"L3NeedlePickup", 27, &V::needle_taken},
      {"L3SawPickup", 36, &V::saw_taken},
      {"L3RcsPickup", 25, &V::rcs_taken},
      // Taking the gear finishes hub 2's spot 1, which holds it.
      {"L3GearPickup", 43, &V::gear_taken, 1},
  };
  return rows;
}

}  // namespace

void registerL3Pickups(BehaviourRegistry& registry) {
  // An item lying in a scene or close-up: `pt1`, with the level's `called1` moved onto it as it is taken.
  for (const PickupBinding& p : pickups()) {
    bindItemPickup(registry, p.symbol,
                   {{.name = "pt1", .item = p.item, .taken = p.taken, .marksCalled1 = true, .retiresSpot = p.retiresSpot}});
  }
}

void registerL3ClueSpots(BehaviourRegistry& registry) {
  // A spot's zoom clip that is itself the clue, on its close-up frame.
  bindClueMarker(registry, "L3ClueSpot1", {.markerFrame = "closeup", .seen = &V::seen_1});
  bindClueMarker(registry, "L3ClueSpot2", {.markerFrame = "closeup", .seen = &V::seen_2});
}

void registerL3LadderSpot(BehaviourRegistry& registry) {
  // Where the ladder goes in hub 2: set up (played, input off), it makes the
  // hub's spot 1 reachable.
  CloseupStage setUp = usePlay("empty", V::lader_hitted, "mc", 42, "setting", "end");
  setUp.opensSpot = 1;
  bindSpotCloseup(registry, "L3LadderSpot", {setUp, rest("end")});
}

void registerL3FinalDoor(BehaviourRegistry& registry) {
  // Hub 6's spot 5: a tap opens the cover `mc1`; the final key used on the
  // keyhole `mc` turns with input off, and the last frame of the turn retires
  // the spot and closes the zoom so that the door is seen opening in the scene.
  bindSpotCloseup(registry, "L3FinalDoorCloseup",
                  {{.frame = "cover",
                    .need = Tap{.control = "mc1"},
                    .move = StopOn{"keyhole"},
                    .passedBy = &V::finalkey_hitted,
                    .skipTo = "end"},
                   useCloses("keyhole", V::finalkey_hitted, "end", "mc", 45, "turning", "turned", 5), rest("rest")});
  using Exit = L3FinalDoorExit;
  registry.bind<Exit>("L3FinalDoorExit")
      .labels({Exit::kShutLabel, Exit::kOpeningLabel, Exit::kBlockedLabel, Exit::kOpenLabel, Exit::kLastLabel});
}

// A step that waits for another shows it: its lamp is red until what it waits
// for is done, then green.
void registerL3WaitLamps(BehaviourRegistry& registry) {
  const std::pair<const char*, bool*> lamps[] = {
      {"L3ValveLamp", &V::open4},           // the pipe's valve, until the lever is pulled
      {"L3WatchLamp", &V::bruss1_hitted},   // the watch, until the plate's order is brushed clean
      {"L3PanelLamp", &V::remote_hitted}};  // the button panel's cover, until the remote is in its slot
  for (const auto& [symbol, free] : lamps) {
    bindFlagView(registry, symbol, {.frames = {{.flag = free, .frame = "free"}}});
  }
}

}  // namespace vel
