// Level 3's props that are not close-ups: the loose pick-ups, the gear in
// hub 2's spot 1, the two clue spots, the ladder target and the final door.
#include <string>
#include <vector>

#include "content/behaviour_registry.h"
#include "engine/state/my_var3.h"
#include "levels/level3/l3_clue_spot.h"
#include "levels/level3/l3_final_door.h"
#include "levels/level3/l3_ladder_spot.h"
#include "levels/level3/l3_pickup.h"
#include "levels/level3/level3_behaviours.h"

namespace vel {
namespace {

using V = MyVar3;

struct PickupBinding {
  const char* symbol;
  L3PickupRow row;
};

const std::vector<PickupBinding>& pickups() {
  static const std::vector<PickupBinding> rows = {
      {"L3SetsPickup", {34, &V::sets_taken}},
      {"L3NonPickup", {5, &V::non_taken}},
      {"L3CottonPickup", {24, &V::cotton_taken}},
      {"L3BrussPickup", {18, &V::bruss_taken}},
      {"L3StonePickup", {1, &V::stone_taken}},
      {"L3PipePickup", {8, &V::pipe_taken}},
      {"L3WirePickup", {28, &V::wire_taken}},
      {"L3LaderPickup", {42, &V::lader_taken}},
      {"L3MatchboxPickup", {6, &V::matchbox_taken}},
      {"L3NeedlePickup", {27, &V::needle_taken}},
      {"L3SawPickup", {36, &V::saw_taken}},
      {"L3RcsPickup", {25, &V::rcs_taken}},
      // Taking the gear finishes hub 2's spot 1, which holds it.
      {"L3GearPickup", {43, &V::gear_taken, 1}},
  };
  return rows;
}

template <class T, class Arg>
BehaviourRegistry::Binding bindWith(BehaviourRegistry& registry, const std::string& symbol, Arg arg) {
  return registry.bind(symbol, [arg](std::shared_ptr<const Timeline> timeline) -> std::shared_ptr<Clip> {
    return std::make_shared<T>(std::move(timeline), arg);
  });
}

}  // namespace

void registerL3Pickups(BehaviourRegistry& registry) {
  for (const PickupBinding& p : pickups()) bindWith<L3Pickup>(registry, p.symbol, p.row).children({"pt1"});
}

void registerL3ClueSpots(BehaviourRegistry& registry) {
  bindWith<L3ClueSpot>(registry, "L3ClueSpot1", &V::seen_1);
  bindWith<L3ClueSpot>(registry, "L3ClueSpot2", &V::seen_2);
}

void registerL3LadderSpot(BehaviourRegistry& registry) {
  registry.bind<L3LadderSpot>("L3LadderSpot").children({"mc"}).labels({"end"});
}

void registerL3FinalDoor(BehaviourRegistry& registry) {
  registry.bind<L3FinalDoorCloseup>("L3FinalDoorCloseup")
      .children({"mc1"})
      .childrenOn(L3FinalDoorCloseup::kKeyholeFrame, {"mc"})
      .labels({"end"});
  registry.bind<L3FinalDoorExit>("L3FinalDoorExit").labels({"end"});
}

}  // namespace vel
