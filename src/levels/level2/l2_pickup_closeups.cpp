// Level 2's close-ups that only give items: the pick-up panels, the blade in
// hub 4's scene, and the drawer and token box that open on a plain tap.

#include "levels/level2/my_var2.h"
#include "levels/level2/l2_reward_pickups.h"
#include "levels/level2/level2_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar2;

// Tapped, the drawer slides out with input off, and stops open ("a3") with
// the lighter in it.
CloseupStages lighterDrawer() {
  return {
      {.frame = "shut",
       .flag = &V::click1,
       .need = Tap{.control = "w1"},
       .move = Stretch{.from = "opening", .next = "a3"}},
      {.frame = "a3", .pickups = {l2Plain("lighter", 30, &V::lighter_taken)}},
  };
}

// Tapped, the open look fades in over the closed one, which then offers the token.
CloseupStages tokenBox() {
  return {
      {.frame = "shut",
       .flag = &V::boxclick,
       .need = Tap{.control = "cc"},
       .move = FadeStep{.layer = "lock", .others = {{"ff", 0.0}}, .next = "a3"}},
      {.frame = "a3", .pickups = {l2Token("round9", &V::round9_taken)}},
  };
}

}  // namespace

void registerL2PickupCloseups(BehaviourRegistry& registry) {
  bindItemPickup(registry, "L2Round1Pickup", {l2Token("round1", &V::round1_taken)});
  bindItemPickup(registry, "L2Wheel4Pickup",
                 {l2Token("round12", &V::round12_taken), l2Plain("wheel4", 16, &V::wheel4_taken)});
  bindItemPickup(registry, "L2BladePickup", {l2Plain("blade", 6, &V::blade_taken)});
  bindItemPickup(registry, "L2Wheel2Pickup", {l2Plain("wheel2", 17, &V::wheel2_taken)});
  bindItemPickup(registry, "L2TapeScalePickup",
                 {l2Plain("tape", 25, &V::tape_taken), l2Plain("scale", 26, &V::scale_taken)});
  bindSpotView(registry, "L2Wheel4View",
               {.copies = {{"wheel4", &V::wheel4_taken}, {"round12", &V::round12_taken}}, .doneFrame = "scene"});
  bindSpotCloseup(registry, "L2LighterCloseup", lighterDrawer());
  bindSpotCloseup(registry, "L2Round9BoxCloseup", tokenBox());
  // The box's small look: its face `mm` shows the box open once it was
  // opened, without the token once that was taken.
  bindFlagView(registry, "L2Round9BoxView",
               {.frames = {{.flag = &V::boxclick, .frame = "open", .parts = {{.name = "round9", .hiddenBy = &V::round9_taken}}}},
                .child = "mm"});
}

}  // namespace vel
