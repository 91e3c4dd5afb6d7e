// The spots of level 1's hub 5: two patches of earth dug with one shovel,
// the scrub cabinet, the knife box and the brush nook, and the passage door to
// the last scene. Its hub table is in l1_scenes.cpp, its candle lock in
// l1_code_locks.cpp.
#include "levels/level1/my_var1.h"
#include "levels/level1/level1_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar1;

constexpr int kShovel = 23;

// One patch of earth dug with the shovel, which is wanted at both patches;
// the dig gives input back on its frame "dug", then plays on to its prize.
CloseupStages dig(bool* here, PickupRow prize) {
  return {
      {.frame = "ground",
       .flag = here,
       .need = ItemUse{.control = "w1", .item = kShovel, .places = {&V::shavel1_hit, &V::shavel2_hit}},
       .move = Stretch{.from = "dig", .next = "a3", .input = InputOffUntil{"dug"}}},
      {.frame = "a3", .pickups = {std::move(prize)}},
  };
}

CloseupStages scrubCabinet() {
  return {
      {.frame = "shut",
       .flag = &V::opendoor,
       .need = Tap{.control = "cc"},
       .move = FadeStep{.layer = "lock", .others = {{"mm", 1.0}}, .next = "open"}},
      {.frame = "open", .pickups = {{.name = "scrub", .item = 46, .taken = &V::scrub_taken}}},
  };
}

// Two item locks, then a long played opening to the knives.
CloseupStages knifeBox() {
  return {
      {.frame = "lock1",
       .flag = &V::knifes,
       .need = ItemUse{.control = "cc", .item = 47},
       .move = FadeStep{.next = "lock2"}},
      {.frame = "lock2",
       .flag = &V::opener_hit,
       .need = ItemUse{.control = "w2", .item = 25},
       .move = FadeStep{.next = "lid"}},
      {.frame = "lid",
       .flag = &V::knifeclick,
       .need = Tap{.control = "cc"},
       .move = Stretch{.from = "opening", .next = "a3"}},
      {.frame = "a3", .pickups = {{.name = "knifes", .item = 12, .taken = &V::knifes_taken}}},
  };
}

CloseupStages brushNook() {
  return {
      {.frame = "spider",
       .flag = &V::bugclick,
       .need = Tap{.control = "w1"},
       .move = Stretch{.from = "shoo", .next = "a3"}},
      {.frame = "a3", .pickups = {{.name = "brush", .item = 34, .taken = &V::brush_taken}}},
  };
}

}  // namespace

void registerL1SceneHub5(BehaviourRegistry& registry) {
  bindSpotCloseupWithView(registry, "L1ShovelTargetOneCloseup", "L1ShovelTargetOneView",
                          dig(&V::shavel1_hit, {.name = "letter", .item = 44, .taken = &V::letter_taken}));
  bindSpotCloseup(registry, "L1ShovelTargetTwoCloseup",
                  dig(&V::shavel2_hit, {.name = "lock", .item = 30, .taken = &V::lock_taken}));
  bindSpotCloseup(registry, "L1ScrubCabinetCloseup", scrubCabinet());
  bindSpotCloseup(registry, "L1KnifeBoxCloseup", knifeBox());
  bindSpotView(registry, "L1KnifeBoxView",
               {.done = &V::knifes, .copies = {{"oo", nullptr, &V::opener_hit}, {"lock", &V::knifes_taken}}});
  bindSpotCloseupWithView(registry, "L1BrushNookCloseup", "L1BrushNookView", brushNook());
  // The passage to the last scene opens where it stands; the door keeps its state without a spot.
  bindPassageDoor(registry, "L1PassageDoor", {.behind = "f5", .opened = &V::dooropen});
}

}  // namespace vel
