// The spots of level 1's hub 4 (its hub table is in l1_scenes.cpp): the
// blade target, the knife and coffee, the cutter box, the four-dial lock and
// the covered light.
#include "levels/level1/my_var1.h"
#include "levels/level1/l1_hub4_parts.h"
#include "levels/level1/level1_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar1;

constexpr int kObj2 = 9, kKnifes = 12, kCutter = 15, kCoffee = 29, kWood = 40, kAxeblade = 42;

CloseupStages cutterBox() {
  return {
      {.frame = "shut",
       .flag = &V::boxclick,
       .need = Tap{.control = "cc"},
       .move = FadeStep{.layer = "lock", .others = {{"ff", 1.0}}, .next = "open"}},
      {.frame = "open", .pickups = {{.name = "cutter", .item = kCutter, .taken = &V::cutter_taken}}},
  };
}

// The axe blade's other use is in hub 6; the swing plays on to the wood.
CloseupStages bladeTargetOne() {
  return {
      {.frame = "whole",
       .flag = &V::axeblade_hit,
       .need = ItemUse{.control = "w1", .item = kAxeblade, .places = {&V::axeblade_hit, &V::axeblade1_hit}},
       .move = Stretch{.from = "chop", .next = "a3"}},
      {.frame = "a3", .pickups = {{.name = "wood", .item = kWood, .taken = &V::wood_taken}}},
  };
}

// The knives' other use is in hub 2; the spilled beans ("a6") are scooped up
// into the coffee.
CloseupStages knifeCoffee() {
  return {
      {.frame = "tied",
       .flag = &V::knife2_hit,
       .need = ItemUse{.control = "w1", .item = kKnifes, .places = {&V::knife1_hit, &V::knife2_hit}},
       .move = Stretch{.from = "cut", .next = "a6"}},
      {.frame = "a6",
       .flag = &V::coffees_hit,
       .need = ItemUse{.control = "ii", .item = kObj2},
       .move = Stretch{.from = "a7", .next = "a3"}},
      {.frame = "a3", .pickups = {{.name = "coffee", .item = kCoffee, .taken = &V::coffee_taken}}},
  };
}

}  // namespace

void registerL1SceneHub4(BehaviourRegistry& registry) {
  bindSpotCloseupWithView(registry, "L1CutterBoxCloseup", "L1CutterBoxView", cutterBox());
  bindSpotCloseupWithView(registry, "L1BladeTargetOneCloseup", "L1BladeTargetOneView", bladeTargetOne());
  bindSpotCloseupWithView(registry, "L1KnifeCoffeeCloseup", "L1KnifeCoffeeView", knifeCoffee());
  registerL1FourDialLock(registry);
  registerL1CoveredLight(registry);
}

}  // namespace vel
