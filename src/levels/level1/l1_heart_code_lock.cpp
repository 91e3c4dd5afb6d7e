// The heart lock of hub 1's spot m5: five digits, opened once the letter's
// stamp is set; it gives the first piece of the key.
#include "engine/state/my_var1.h"
#include "levels/level1/level1_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar1;

LockTable heartLock() {
  return {
      .answers = {1, 8, 7, 6, 5},
      .prerequisites = {&V::stampopen},
      .solved = &V::heart,
      .remover = "letterfun",
      .prize = {{.name = "piece1", .item = 4, .taken = &V::piece1_taken}},
      .setWhenOpen = {&V::hint1},
  };
}

ViewTable heartLockView() { return {.done = &V::heart, .copies = {{"piece1", &V::piece1_taken}}}; }

}  // namespace

void registerL1HeartCodeLock(BehaviourRegistry& registry) {
  bindCodeLock(registry, "L1HeartCodeLockCloseup", heartLock());
  bindSpotView(registry, "L1HeartCodeLockView", heartLockView());
}

}  // namespace vel
