#pragma once

#include "levels/level2/my_var2.h"
#include "props/pickups.h"

namespace vel {

// The two kinds of reward that level 2's close-ups offer: an ordinary item,
// and a round token (item 5), counted on one icon whose text shows the count.
inline PickupRow l2Plain(const char* name, int item, bool* taken) {
  return {.name = name, .item = item, .taken = taken};
}

inline PickupRow l2Token(const char* name, bool* taken) {
  return {.name = name,
          .item = 5,
          .taken = taken,
          .kind = TakenCounted{.count = &MyVar2::IconCount, .showCount = CountText{0}}};
}

}  // namespace vel
