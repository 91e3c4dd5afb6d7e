// Level 1's first scene: the bookshelf, the pot, the mat, the exit door and
// the heart lock, with the spoon lying in the open.
#include "engine/state/my_var1.h"
#include "levels/level1/l1_bookshelf_puzzle.h"
#include "levels/level1/level1_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar1;

HubTable hub1() {
  return {
      .state = {&V::TopCount, &V::HitClip},
      .spots =
          {
              {&V::clue1_taken},               // m1 the bookshelf
              {&V::lighter_taken},             // m2 the pot
              {&V::obj1_taken},                // m3 the mat
              {&V::key_hit},                   // m4 the exit door
              {&V::piece1_taken, &V::puzzle},  // m5 the heart lock
          },
      .pickups = {{.name = "spoon", .item = 3, .taken = &V::spoon_taken}},
  };
}

CloseupStages mat() {
  return {
      {.frame = 1,
       .flag = &V::matclick,
       .control = "cc",
       .fade = FadeStep{"lock", {{"mm", 0.0}, {"mm1", 1.0}}},
       .next = 2},
      {.frame = 2, .pickups = {{.name = "obj1", .item = 2, .taken = &V::obj1_taken}}},
  };
}

CloseupStages pot() {
  return {
      {.frame = 1, .flag = &V::potclick, .control = "cc", .fade = FadeStep{"lock", {{"mm", 0.0}}}, .next = 2},
      {.frame = 2, .flag = &V::potclick1, .control = "cc1", .fade = FadeStep{"lock1"}, .next = 3},
      {.frame = 3, .pickups = {{.name = "lighter", .item = 1, .taken = &V::lighter_taken}}},
  };
}

ViewTable potView() {
  return {.done = &V::potclick, .copies = {{"lighter", &V::lighter_taken, &V::potclick1}}};
}

}  // namespace

void registerL1SceneHub1(BehaviourRegistry& registry) {
  bindSceneHub(registry, "L1SceneHub1", hub1());
  registerL1BookshelfPuzzle(registry);
  bindSpotCloseup(registry, "L1MatCloseup", mat());
  bindSpotCloseup(registry, "L1PotCloseup", pot());
  bindSpotView(registry, "L1PotView", potView());
}

}  // namespace vel
