// Level 2's close-ups that wait for an item, and the views that show them used.
#include <vector>

#include "levels/level2/l2_reward_pickups.h"
#include "levels/level2/level2_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar2;

// The hammer and the axe are each wanted at two places; the second use takes them away.
const std::vector<bool*> kHammerPlaces = {&V::hammer_hit, &V::hammer1_hit};
// Each close-up that wants the axe passes this whole list along with its own flag, which must be
// one of the entries: axe_hit for the wood, axe1_hit for the pipe.
const std::vector<bool*> kAxePlaces = {&V::axe_hit, &V::axe1_hit};

// A view copy that is never taken: shown only once its close-up is used.
bool kNeverTaken = false;

// An item-use close-up waits for the item on "unused" and offers its rewards on
// the used look "a3", faded in or played from "using".
constexpr const char* kUnused = "unused";
constexpr const char* kUsing = "using";
constexpr const char* kUsed = "a3";

CloseupStages faded(int item, bool* flag, std::vector<PickupRow> rewards, FadeStep fade = {},
                    std::vector<bool*> places = {}) {
  fade.next = kUsed;
  return {
      {.frame = kUnused,
       .flag = flag,
       .need = ItemUse{.control = "w1", .item = item, .places = std::move(places)},
       .move = std::move(fade)},
      {.frame = kUsed, .pickups = std::move(rewards)},
  };
}

// Played with input off until the used look.
CloseupStages played(int item, bool* flag, std::vector<PickupRow> rewards, std::vector<bool*> places = {}) {
  return {
      {.frame = kUnused,
       .flag = flag,
       .need = ItemUse{.control = "w1", .item = item, .places = std::move(places)},
       .move = Stretch{.from = kUsing, .next = kUsed}},
      {.frame = kUsed, .pickups = std::move(rewards)},
  };
}

// The charger powers the radio, then the tape plays its tune.
CloseupStages radio() {
  return {
      {.frame = "off",
       .flag = &V::radio_hit,
       .need = ItemUse{.control = "w1", .item = 8},
       .move = FadeStep{.next = "powered"}},
      {.frame = "powered",
       .flag = &V::tape_hit,
       .need = ItemUse{.control = "w2", .item = 9},
       .move = FadeStep{.layer = "lock1", .next = "playing"}},
      {.frame = "playing"},
  };
}

struct ViewBinding {
  const char* symbol;
  ViewTable table;
};

}  // namespace

void registerL2ItemUseCloseups(BehaviourRegistry& registry) {
  bindSpotCloseup(registry, "L2ObjSocketCloseup", faded(1, &V::uli_hit, {}));
  bindSpotCloseup(registry, "L2RadioCloseup", radio());
  bindSpotCloseup(registry, "L2BladeRoundCloseup",
                  faded(6, &V::blade_hit, {l2Token("round2", &V::round2_taken)}, FadeStep{.others = {{"mm", 1.0}}}));
  bindSpotCloseup(registry, "L2HammerBatteryCloseup",
                  faded(4, &V::hammer_hit, {l2Plain("battery", 19, &V::battery_taken)}, {}, kHammerPlaces));
  bindSpotCloseup(registry, "L2AxePipeCloseup",
                  played(3, &V::axe1_hit, {l2Plain("pipe", 32, &V::pipe_taken)}, kAxePlaces));
  bindSpotCloseup(registry, "L2PipeSocketCloseup",
                  faded(32, &V::pipe_hit,
                        {l2Plain("tool6", 34, &V::tool6_taken), l2Plain("green", 33, &V::green_taken)},
                        FadeStep{.others = {{"lock1", 0.0}}}));
  bindSpotCloseup(registry, "L2HammerRevealCloseup", faded(4, &V::hammer1_hit, {}, {}, kHammerPlaces));
  bindSpotCloseup(registry, "L2AxeWoodCloseup",
                  played(3, &V::axe_hit, {l2Plain("wood", 28, &V::wood_taken)}, kAxePlaces));
  bindSpotCloseup(registry, "L2WoodKeyCloseup", played(28, &V::wood_hit, {l2Plain("key1", 23, &V::key1_taken)}));
  bindSpotCloseup(registry, "L2BatteryCloseup",
                  played(19, &V::battery_hit,
                         {l2Plain("wheel3", 18, &V::wheel3_taken), l2Token("round11", &V::round11_taken)}));
  bindSpotCloseup(registry, "L2ChargerCloseup",
                  played(27, &V::sissor_hit, {l2Plain("charger", 8, &V::charger_taken)}));

  const std::vector<ViewBinding> views = {
      {"L2ObjSocketView", {&V::uli_hit, {{"lock", &kNeverTaken, &V::uli_hit}}, "scene"}},
      {"L2BladeRoundView", {&V::blade_hit, {{"mm", &V::round2_taken}}}},
      {"L2HammerBatteryView", {&V::hammer_hit, {{"battery", &V::battery_taken}}}},
      {"L2PipeSocketView", {&V::pipe_hit, {{"tool6", &V::tool6_taken}, {"green", &V::green_taken}}}},
      {"L2HammerRevealView", {&V::hammer1_hit, {{"mm", &kNeverTaken, &V::hammer1_hit}}, "scene"}},
      {"L2AxeWoodView", {&V::axe_hit, {{"wood", &V::wood_taken}}}},
      {"L2WoodKeyView", {&V::wood_hit, {{"key1", &V::key1_taken}}}},
      {"L2BatteryView", {&V::battery_hit, {{"wheel3", &V::wheel3_taken}, {"round11", &V::round11_taken}}}},
      {"L2ChargerView", {&V::charger_taken, {{"mm", &V::charger_taken}}, "scene"}},
  };
  for (const ViewBinding& v : views) bindSpotView(registry, v.symbol, v.table);
}

}  // namespace vel
