// The colour lock of hub 2's spot m1: three colour dials, opened only once
// hub 6's third flap is open; it gives the spray can.
#include "levels/level1/l1_color_code_lock.h"

#include "engine/state/my_var1.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar1;

LockTable colorLock() {
  return {
      .answers = {6, 3, 4},
      .prerequisites = {&V::open4},
      .solved = &V::colordone,
      .prize = {{.name = "spary", .item = 19, .taken = &V::spary_taken}},
  };
}

ViewTable colorLockView() { return {.done = &V::colordone, .copies = {{"spary", &V::spary_taken}}}; }

}  // namespace

void registerL1ColorCodeLock(BehaviourRegistry& registry) {
  bindCodeLock(registry, "L1ColorCodeLockCloseup", colorLock());
  bindSpotView(registry, "L1ColorCodeLockView", colorLockView());
}

}  // namespace vel
