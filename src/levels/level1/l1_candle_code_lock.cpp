// The candle lock of hub 5's spot m2: four digits, opened once the torch is
// placed and the clue was read; it gives two candles behind one icon.
#include "engine/inventory/inventory.h"
#include "engine/state/my_var1.h"
#include "levels/level1/l1_hub5_parts.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar1;

PickupRow candle(const char* name, bool* taken) {
  return {.name = name, .item = 5, .taken = taken, .count = &V::IconCount, .showCount = &Inventory::icon_text};
}

LockTable candleLock() {
  return {
      .answers = {7, 5, 8, 9},
      .prerequisites = {&V::torch_hit, &V::click3},
      .solved = &V::num6497,
      .remover = "cluefun",
      .prize = {candle("candle1", &V::candle1_taken), candle("candle2", &V::candle2_taken)},
  };
}

ViewTable candleLockView() {
  return {.done = &V::num6497, .copies = {{"candle1", &V::candle1_taken}, {"candle2", &V::candle2_taken}}};
}

}  // namespace

void registerL1CandleCodeLock(BehaviourRegistry& registry) {
  bindCodeLock(registry, "L1CandleCodeLockCloseup", candleLock());
  bindSpotView(registry, "L1CandleCodeLockView", candleLockView());
}

}  // namespace vel
