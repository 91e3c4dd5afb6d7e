// Level 1's four code locks, each with the view on its spot's small picture.
#include <string>
#include <vector>

#include "levels/level1/level1_behaviours.h"
#include "levels/level1/my_var1.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar1;

// "<stem>Closeup" is the lock, "<stem>View" its spot's view.
struct LockRow {
  std::string stem;
  LockTable lock;
};

PickupRow candle(const char* name, bool* taken) {
  return {
      .name = name, .item = 5, .taken = taken, .kind = TakenCounted{.count = &V::IconCount, .showCount = CountText{0}}};
}

std::vector<LockRow> locks() {
  return {
      // Hub 1's m5: five digits, opened once the letter's stamp is set; it
      // gives the first piece of the key.
      {"L1HeartCodeLock",
       {.solution = EnteredAnswer{.answer = DigitFrames{{1, 8, 7, 6, 5}},
                                  .prerequisites = {&V::stampopen},
                                  .bar = "letterfun"},
        .solved = &V::heart,
        .prize = {{.name = "piece1", .item = 4, .taken = &V::piece1_taken}},
        .setWhenOpen = {&V::hint1}}},
      // Hub 2's m1: three colour dials, opened only once hub 6's third flap
      // is open; it gives the spray can.
      {"L1ColorCodeLock",
       {.solution = EnteredAnswer{.answer = DigitFrames{{6, 3, 4}}, .prerequisites = {&V::open4}},
        .solved = &V::colordone,
        .prize = {{.name = "spary", .item = 19, .taken = &V::spary_taken}}}},
      // Hub 5's m2: four digits, opened once the torch is placed and the clue
      // was read; it gives two candles behind one icon.
      {"L1CandleCodeLock",
       {.solution = EnteredAnswer{.answer = DigitFrames{{7, 5, 8, 9}},
                                  .prerequisites = {&V::torch_hit, &V::click3},
                                  .bar = "cluefun"},
        .solved = &V::num6497,
        .prize = {candle("candle1", &V::candle1_taken), candle("candle2", &V::candle2_taken)}}},
      // Hub 6's m4: three dials, opened once the powder has been sprayed;
      // opening it uses the powder up, and it gives the stamp.
      {"L1StampCodeLock",
       {.solution = EnteredAnswer{.answer = DigitFrames{{1, 2, 3}},
                                  .prerequisites = {&V::spary_hit},
                                  .bar = "platefun"},
        .solved = &V::red,
        .prize = {{.name = "stamp", .item = 50, .taken = &V::stamp_taken}}}},
  };
}

}  // namespace

void registerL1CodeLocks(BehaviourRegistry& registry) {
  for (LockRow& row : locks()) {
    bindCodeLockWithView(registry, row.stem + "Closeup", row.stem + "View", std::move(row.lock));
  }
}

}  // namespace vel
