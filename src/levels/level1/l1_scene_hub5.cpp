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
// the dig plays until `unblockAt`, then on to its prize on frame 8 ("a3").
CloseupStages dig(bool* here, int unblockAt, PickupRow prize) {
  return {
      {.frame = 1,
       .flag = here,
       .need = ItemUse{.control = "w1", .item = kShovel, .places = {&V::shavel1_hit, &V::shavel2_hit}},
       .move = Stretch{.from = 2, .next = 8, .input = InputOffUntil{unblockAt}}},
      {.frame = 8, .pickups = {std::move(prize)}},
  };
}

CloseupStages scrubCabinet() {
  return {
      {.frame = 1,
       .flag = &V::opendoor,
       .need = Tap{.control = "cc"},
       .move = FadeStep{.layer = "lock", .others = {{"mm", 1.0}}, .next = 2}},
      {.frame = 2, .pickups = {{.name = "scrub", .item = 46, .taken = &V::scrub_taken}}},
  };
}

// Two item locks, then a long played opening to the knives on frame 67 ("a3").
CloseupStages knifeBox() {
  return {
      {.frame = 1, .flag = &V::knifes, .need = ItemUse{.control = "cc", .item = 47}, .move = FadeStep{.next = 2}},
      {.frame = 2, .flag = &V::opener_hit, .need = ItemUse{.control = "w2", .item = 25}, .move = FadeStep{.next = 3}},
      {.frame = 3, .flag = &V::knifeclick, .need = Tap{.control = "cc"}, .move = Stretch{.from = 4, .next = 67}},
      {.frame = 67, .pickups = {{.name = "knifes", .item = 12, .taken = &V::knifes_taken}}},
  };
}

CloseupStages brushNook() {
  return {
      {.frame = 1, .flag = &V::bugclick, .need = Tap{.control = "w1"}, .move = Stretch{.from = 2, .next = 10}},
      {.frame = 10, .pickups = {{.name = "brush", .item = 34, .taken = &V::brush_taken}}},
  };
}

}  // namespace

void registerL1SceneHub5(BehaviourRegistry& registry) {
  bindSpotCloseupWithView(registry, "L1ShovelTargetOneCloseup", "L1ShovelTargetOneView",
                          dig(&V::shavel1_hit, 7, {.name = "letter", .item = 44, .taken = &V::letter_taken}));
  bindSpotCloseup(registry, "L1ShovelTargetTwoCloseup",
                  dig(&V::shavel2_hit, 5, {.name = "lock", .item = 30, .taken = &V::lock_taken}));
  bindSpotCloseup(registry, "L1ScrubCabinetCloseup", scrubCabinet());
  bindSpotCloseup(registry, "L1KnifeBoxCloseup", knifeBox());
  bindSpotView(registry, "L1KnifeBoxView",
               {.done = &V::knifes, .copies = {{"oo", nullptr, &V::opener_hit}, {"lock", &V::knifes_taken}}});
  bindSpotCloseupWithView(registry, "L1BrushNookCloseup", "L1BrushNookView", brushNook());
  // The passage to the last scene opens where it stands; the door keeps its state without a spot.
  bindPassageDoor(registry, "L1PassageDoor", {.behind = "f5", .opened = &V::dooropen});
}

}  // namespace vel
