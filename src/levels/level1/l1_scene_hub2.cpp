// Level 1's second scene: the colour lock, the chair, the cupboard with the
// light, the screwed panel, the parcel and the high shelf, with the broom and
// the bucket lying in the open.
#include "engine/state/my_var1.h"
#include "levels/level1/l1_color_code_lock.h"
#include "levels/level1/level1_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar1;

HubTable hub2() {
  return {
      .state = {&V::TopCount, &V::HitClip},
      .spots =
          {
              {&V::spary_taken},               // m1 the colour lock
              {&V::obj2_taken},                // m2 the chair
              {&V::obj3_taken, &V::tap_taken},  // m3 the cupboard
              {&V::fus_taken},                 // m4 the screwed panel
              {&V::tape_taken},                // m5 the parcel
              {&V::banana_taken},              // m6 the high shelf
          },
      .pickups =
          {
              {.name = "broom", .item = 27, .taken = &V::broom_taken},
              {.name = "buget", .item = 8, .taken = &V::buget_taken},
          },
  };
}

// Taking the box moves straight on to the light switch behind it.
CloseupStages cupboard() {
  return {
      {.frame = 1,
       .flag = &V::obj3_taken,
       .next = 2,
       .pickups = {{.name = "obj3", .item = 17, .taken = &V::obj3_taken, .advanceTo = 2}}},
      {.frame = 2,
       .flag = &V::lightclick,
       .control = "cc",
       .fade = FadeStep{"lock", {{"mm", 0.0}, {"mmm", 1.0}}},
       .next = 3},
      {.frame = 3, .pickups = {{.name = "tap", .item = 18, .taken = &V::tap_taken}}},
  };
}

CloseupStages highShelf() {
  return {
      {.frame = 1,
       .flag = &V::stick_hit,
       .control = "w1",
       .item = 10,
       .stretch = PlayedStretch{.from = 2, .last = 6},
       .next = 7},
      {.frame = 7, .pickups = {{.name = "banana", .item = 11, .taken = &V::banana_taken}}},
  };
}

// The knife's first place; it also cuts in hub 4.
CloseupStages parcel() {
  return {
      {.frame = 1,
       .flag = &V::knife1_hit,
       .control = "w1",
       .item = 12,
       .places = {&V::knife1_hit, &V::knife2_hit},
       .stretch = PlayedStretch{.from = 2, .last = 28},
       .next = 29},
      {.frame = 29, .pickups = {{.name = "tape", .item = 13, .taken = &V::tape_taken}}},
  };
}

CloseupStages chair() {
  return {
      {.frame = 1,
       .flag = &V::chairclick,
       .control = "cc",
       .fade = FadeStep{"lock", {{"mm", 0.0}, {"mm1", 1.0}}},
       .next = 2},
      {.frame = 2, .pickups = {{.name = "obj2", .item = 9, .taken = &V::obj2_taken}}},
  };
}

// The spoon's first of three places: it turns the screws; the cutter then
// cuts the fuse free.
CloseupStages screwedPanel() {
  return {
      {.frame = 1,
       .flag = &V::spoon1_hit,
       .control = "w1",
       .item = 14,
       .places = {&V::spoon1_hit, &V::spoon2_hit, &V::spoon3_hit},
       .stretch = PlayedStretch{.from = 2, .last = 24},
       .next = 25},
      {.frame = 25,
       .flag = &V::cutter_hit,
       .control = "w2",
       .item = 15,
       .stretch = PlayedStretch{.from = 26, .last = 43},
       .next = 44},
      {.frame = 44, .pickups = {{.name = "fus", .item = 16, .taken = &V::fus_taken}}},
  };
}

ViewTable chairView() { return {.done = &V::chairclick, .copies = {{"obj2", &V::obj2_taken}}}; }

// The tap shows in the scene once the light is on, until it is taken.
ViewTable cupboardView() {
  return {.done = &V::obj3_taken, .copies = {{"tap", &V::tap_taken, &V::lightclick}}};
}

ViewTable parcelView() { return {.done = &V::knife1_hit, .copies = {{"tape", &V::tape_taken}}}; }

}  // namespace

void registerL1SceneHub2(BehaviourRegistry& registry) {
  bindSceneHub(registry, "L1SceneHub2", hub2());
  registerL1ColorCodeLock(registry);
  bindSpotCloseup(registry, "L1ChairCloseup", chair());
  bindSpotView(registry, "L1ChairView", chairView());
  bindSpotCloseup(registry, "L1Obj3TapCloseup", cupboard());
  bindSpotView(registry, "L1Obj3TapView", cupboardView());
  bindSpotCloseup(registry, "L1SpoonCutterCloseup", screwedPanel());
  bindSpotCloseup(registry, "L1KnifeTapeCloseup", parcel());
  bindSpotView(registry, "L1KnifeTapeView", parcelView());
  bindSpotCloseup(registry, "L1StickBananaCloseup", highShelf());
}

}  // namespace vel
