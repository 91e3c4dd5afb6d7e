// The stamp lock of hub 6's spot m4: three dials, opened once the powder has
// been sprayed; opening it uses the powder up, and it gives the stamp.
#include "levels/level1/l1_stamp_code_lock.h"

#include "engine/state/my_var1.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar1;

LockTable stampLock() {
  return {
      .answers = {1, 2, 3},
      .prerequisites = {&V::spary_hit},
      .solved = &V::red,
      .remover = "platefun",
      .prize = {{.name = "stamp", .item = 50, .taken = &V::stamp_taken}},
  };
}

ViewTable stampLockView() { return {.done = &V::red, .copies = {{"stamp", &V::stamp_taken}}}; }

}  // namespace

void registerL1StampCodeLock(BehaviourRegistry& registry) {
  bindCodeLock(registry, "L1StampCodeLockCloseup", stampLock());
  bindSpotView(registry, "L1StampCodeLockView", stampLockView());
}

}  // namespace vel
