// The spots of level 1's first scene: the bookshelf, the pot and the mat.
// Its hub table is in l1_scenes.cpp, its heart lock in l1_code_locks.cpp.
#include "levels/level1/my_var1.h"
#include "levels/level1/l1_bookshelf_puzzle.h"
#include "levels/level1/level1_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar1;

CloseupStages mat() {
  return {
      {.frame = "flat",
       .flag = &V::matclick,
       .need = Tap{.control = "cc"},
       .move = FadeStep{.layer = "lock", .others = {{"mm", 0.0}, {"mm1", 1.0}}, .next = "rolled"}},
      {.frame = "rolled", .pickups = {{.name = "obj1", .item = 2, .taken = &V::obj1_taken}}},
  };
}

CloseupStages pot() {
  return {
      {.frame = "lidded",
       .flag = &V::potclick,
       .need = Tap{.control = "cc"},
       .move = FadeStep{.layer = "lock", .others = {{"mm", 0.0}}, .next = "open"}},
      {.frame = "open",
       .flag = &V::potclick1,
       .need = Tap{.control = "cc1"},
       .move = FadeStep{.layer = "lock1", .next = "tipped"}},
      {.frame = "tipped", .pickups = {{.name = "lighter", .item = 1, .taken = &V::lighter_taken}}},
  };
}

}  // namespace

void registerL1SceneHub1(BehaviourRegistry& registry) {
  registerL1BookshelfPuzzle(registry);
  bindSpotCloseup(registry, "L1MatCloseup", mat());
  bindSpotCloseupWithView(registry, "L1PotCloseup", "L1PotView", pot());
}

}  // namespace vel
