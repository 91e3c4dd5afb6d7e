// The spots of level 1's third scene (its hub table is in l1_scenes.cpp):
// the tile puzzle (m1), the broom cupboard (m2), the sink with its two stages
// (m3), the bowl and candle table (m4), the trunk (m5) and the powder box
// (m6). m1's and m4's own props are bound in their own files.
#include "levels/level1/my_var1.h"
#include "levels/level1/level1_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar1;

// m3's first stage: the spoon, the oil (one of its two uses) and the brush free the spoon1.
CloseupStages spoonStage() {
  return {
      {.frame = "cover",
       .flag = &V::spoons_hit,
       .need = ItemUse{.control = "w1", .item = 3},
       .move = FadeStep{.next = "stuck"}},
      {.frame = "stuck",
       .flag = &V::oil1_hit,
       .need = ItemUse{.control = "w2", .item = 33, .places = {&V::oil1_hit, &V::oil2_hit}},
       .move = Stretch{.from = "oil", .next = "a3"}},
      {.frame = "a3",
       .flag = &V::brush_hit,
       .need = ItemUse{.control = "w3", .item = 34},
       .move = Stretch{.from = "a4", .next = "a5"}},
      // Taking it shows the holder's second stage without closing the spot.
      {.frame = "a5",
       .pickups =
           {{.name = "spoon1", .item = 14, .taken = &V::spoon1_taken, .kind = TakenOnce{.advanceParentTo = "buget"}}}},
  };
}

// m3's second stage: the tap, a turn of it, the bucket and the soaps free the buget1.
CloseupStages bugetStage() {
  return {
      {.frame = "bare",
       .flag = &V::tap_hit,
       .need = ItemUse{.control = "w1", .item = 18},
       .move = FadeStep{.next = "shut"}},
      {.frame = "shut", .flag = &V::tapclick, .need = Tap{.control = "cc"}, .move = FadeStep{.next = "running"}},
      {.frame = "running",
       .flag = &V::buget_hit,
       .need = ItemUse{.control = "w2", .item = 8},
       .move = FadeStep{.next = "bucket"}},
      {.frame = "bucket",
       .flag = &V::soap_hit,
       .need = ItemUse{.control = "w2", .item = 35},
       .move = Stretch{.from = "suds", .next = "a5"}},
      // Taken, it leaves the stage on its empty frame.
      {.frame = "a5",
       .pickups = {{.name = "buget1", .item = 36, .taken = &V::buget1_taken, .kind = TakenOnce{.advanceTo = "a6"}}}},
  };
}

// m6: two lids and four items; its one stretch, two frames long, keeps input on.
CloseupStages powderBox() {
  return {
      {.frame = "bolt", .flag = &V::nut_hit, .need = ItemUse{.control = "w1", .item = 28}, .move = StopOn{"lid"}},
      {.frame = "lid", .flag = &V::topclick, .need = Tap{.control = "cc"}, .move = StopOn{"slot"}},
      {.frame = "slot",
       .flag = &V::coffee_hit,
       .need = ItemUse{.control = "w2", .item = 29},
       .move = Stretch{.from = "a4", .next = "a5", .input = InputStaysOn{}}},
      {.frame = "a5", .flag = &V::topclick1, .need = Tap{.control = "cc1"}, .move = StopOn{"hasp"}},
      {.frame = "hasp", .flag = &V::lock_hit, .need = ItemUse{.control = "w1", .item = 30}, .move = StopOn{"recess"}},
      {.frame = "recess", .flag = &V::plate_hit, .need = ItemUse{.control = "w3", .item = 31}, .move = StopOn{"open"}},
      {.frame = "open", .pickups = {{.name = "powder", .item = 32, .taken = &V::powder_taken}}},
  };
}

// m5: one tap opens the trunk on the handle and the opener, taken in either order.
CloseupStages trunk() {
  return {
      {.frame = "shut",
       .flag = &V::bowlclick,
       .need = Tap{.control = "cc"},
       .move = Stretch{.from = "opening", .next = "a3"}},
      {.frame = "a3",
       .pickups = {{.name = "handle", .item = 24, .taken = &V::handle_taken},
                   {.name = "opener", .item = 25, .taken = &V::opener_taken}}},
  };
}

// m2: the broom sweeps the blade out from under the cupboard.
CloseupStages broomCupboard() {
  return {
      {.frame = "glint",
       .flag = &V::broom_hit,
       .need = ItemUse{.control = "w1", .item = 27},
       .move = Stretch{.from = "sweep", .next = "a3"}},
      {.frame = "a3", .pickups = {{.name = "blade", .item = 26, .taken = &V::blade_taken}}},
  };
}

}  // namespace

void registerL1SceneHub3(BehaviourRegistry& registry) {
  bindSpotCloseup(registry, "L1BroomBladeCloseup", broomCupboard());
  // One frame on m2's small picture: the blade shows from the broom's use until it is taken.
  bindSpotView(registry, "L1BroomBladeView",
               {.copies = {{"blade", &V::blade_taken, &V::broom_hit}}, .doneFrame = 1});
  // m3's holder: its second stage once the spoon1 is taken.
  bindSpotView(registry, "L1SpoonBugetSpotHolder", {.done = &V::spoon1_taken, .doneFrame = "buget"});
  bindSpotCloseup(registry, "L1Spoon1StageCloseup", spoonStage());
  bindSpotCloseup(registry, "L1Buget1StageCloseup", bugetStage());
  bindSpotCloseup(registry, "L1HandleOpenerCloseup", trunk());
  bindSpotCloseup(registry, "L1PowderBoxCloseup", powderBox());
}

}  // namespace vel
