// The spots of level 1's second scene: the chair, the cupboard with the
// light, the screwed panel, the parcel and the high shelf. Its hub table is in
// l1_scenes.cpp, its colour lock in l1_code_locks.cpp.
#include "levels/level1/my_var1.h"
#include "levels/level1/level1_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar1;

// Taking the box moves straight on to the light switch behind it.
CloseupStages cupboard() {
  return {
      {.frame = "box",
       .flag = &V::obj3_taken,
       .move = StopOn{"dark"},
       .pickups = {{.name = "obj3", .item = 17, .taken = &V::obj3_taken, .kind = TakenOnce{.advanceTo = "dark"}}}},
      {.frame = "dark",
       .flag = &V::lightclick,
       .need = Tap{.control = "cc"},
       .move = FadeStep{.layer = "lock", .others = {{"mm", 0.0}, {"mmm", 1.0}}, .next = "lit"}},
      {.frame = "lit", .pickups = {{.name = "tap", .item = 18, .taken = &V::tap_taken}}},
  };
}

CloseupStages highShelf() {
  return {
      {.frame = "shelf",
       .flag = &V::stick_hit,
       .need = ItemUse{.control = "w1", .item = 10},
       .move = Stretch{.from = "knock", .next = "a3"}},
      {.frame = "a3", .pickups = {{.name = "banana", .item = 11, .taken = &V::banana_taken}}},
  };
}

// The knife's first place; it also cuts in hub 4.
CloseupStages parcel() {
  return {
      {.frame = "tied",
       .flag = &V::knife1_hit,
       .need = ItemUse{.control = "w1", .item = 12, .places = {&V::knife1_hit, &V::knife2_hit}},
       .move = Stretch{.from = "cut", .next = "a3"}},
      {.frame = "a3", .pickups = {{.name = "tape", .item = 13, .taken = &V::tape_taken}}},
  };
}

CloseupStages chair() {
  return {
      {.frame = "cushion",
       .flag = &V::chairclick,
       .need = Tap{.control = "cc"},
       .move = FadeStep{.layer = "lock", .others = {{"mm", 0.0}, {"mm1", 1.0}}, .next = "bare"}},
      {.frame = "bare", .pickups = {{.name = "obj2", .item = 9, .taken = &V::obj2_taken}}},
  };
}

// The spoon's first of three places: it turns the screws; the cutter then
// cuts the fuse free.
CloseupStages screwedPanel() {
  return {
      {.frame = "screwed",
       .flag = &V::spoon1_hit,
       .need = ItemUse{.control = "w1", .item = 14, .places = {&V::spoon1_hit, &V::spoon2_hit, &V::spoon3_hit}},
       .move = Stretch{.from = "unscrew", .next = "a3"}},
      {.frame = "a3",
       .flag = &V::cutter_hit,
       .need = ItemUse{.control = "w2", .item = 15},
       .move = Stretch{.from = "a4", .next = "a5"}},
      {.frame = "a5", .pickups = {{.name = "fus", .item = 16, .taken = &V::fus_taken}}},
  };
}

}  // namespace

void registerL1SceneHub2(BehaviourRegistry& registry) {
  bindSpotCloseupWithView(registry, "L1ChairCloseup", "L1ChairView", chair());
  bindSpotCloseupWithView(registry, "L1Obj3TapCloseup", "L1Obj3TapView", cupboard());
  bindSpotCloseup(registry, "L1SpoonCutterCloseup", screwedPanel());
  bindSpotCloseupWithView(registry, "L1KnifeTapeCloseup", "L1KnifeTapeView", parcel());
  bindSpotCloseup(registry, "L1StickBananaCloseup", highShelf());
}

}  // namespace vel
