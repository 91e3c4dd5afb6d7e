// Level 1's hub 4: the blade target, the knife and coffee, the cutter box,
// the four-dial lock and the covered light. Nothing lies loose in the scene.
#include "engine/state/my_var1.h"
#include "levels/level1/l1_hub4_parts.h"
#include "levels/level1/level1_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar1;

constexpr int kObj2 = 9, kKnifes = 12, kCutter = 15, kCoffee = 29, kWood = 40, kAxeblade = 42;

HubTable hub4() {
  return {
      .state = {&V::TopCount, &V::HitClip},
      .spots =
          {
              {&V::wood_taken},    // m1 the blade target
              {&V::coffee_taken},  // m2 the knife and coffee
              {&V::cutter_taken},  // m3 the cutter box
              {&V::nut_taken},     // m4 the four-dial lock
              {&V::light_taken},   // m5 the covered light
          },
  };
}

CloseupStages cutterBox() {
  return {
      {.frame = 1, .flag = &V::boxclick, .control = "cc", .fade = FadeStep{"lock", {{"ff", 1.0}}}, .next = 2},
      {.frame = 2, .pickups = {{.name = "cutter", .item = kCutter, .taken = &V::cutter_taken}}},
  };
}

// The axe blade's other use is in hub 6; frame 9 ends the swing, frame 10 ("a3") holds the wood.
CloseupStages bladeTargetOne() {
  return {
      {.frame = 1,
       .flag = &V::axeblade_hit,
       .control = "w1",
       .item = kAxeblade,
       .places = {&V::axeblade_hit, &V::axeblade1_hit},
       .stretch = PlayedStretch{.from = 2, .last = 9},
       .next = 10},
      {.frame = 10, .pickups = {{.name = "wood", .item = kWood, .taken = &V::wood_taken}}},
  };
}

// The knives' other use is in hub 2. Frame 7 ("a6") is the coffee stage; its
// stretch starts on frame 8 ("a7") and ends on 12; frame 13 ("a3") holds the coffee.
CloseupStages knifeCoffee() {
  return {
      {.frame = 1,
       .flag = &V::knife2_hit,
       .control = "w1",
       .item = kKnifes,
       .places = {&V::knife1_hit, &V::knife2_hit},
       .stretch = PlayedStretch{.from = 2, .last = 6},
       .next = 7},
      {.frame = 7,
       .flag = &V::coffees_hit,
       .control = "ii",
       .item = kObj2,
       .stretch = PlayedStretch{.from = 8, .last = 12},
       .next = 13},
      {.frame = 13, .pickups = {{.name = "coffee", .item = kCoffee, .taken = &V::coffee_taken}}},
  };
}

}  // namespace

void registerL1SceneHub4(BehaviourRegistry& registry) {
  bindSceneHub(registry, "L1SceneHub4", hub4());
  bindSpotCloseup(registry, "L1CutterBoxCloseup", cutterBox());
  bindSpotView(registry, "L1CutterBoxView", {.done = &V::boxclick, .copies = {{"cutter", &V::cutter_taken}}});
  bindSpotCloseup(registry, "L1BladeTargetOneCloseup", bladeTargetOne());
  bindSpotView(registry, "L1BladeTargetOneView", {.done = &V::axeblade_hit, .copies = {{"wood", &V::wood_taken}}});
  bindSpotCloseup(registry, "L1KnifeCoffeeCloseup", knifeCoffee());
  bindSpotView(registry, "L1KnifeCoffeeView",
               {.done = &V::knife2_hit, .copies = {{"coffee", &V::coffee_taken, &V::coffees_hit}}});
  registerL1FourDialLock(registry);
  registerL1CoveredLight(registry);
}

}  // namespace vel
