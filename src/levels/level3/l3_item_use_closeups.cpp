// Level 3's close-ups where one item is used for one reward, and the small
// views of the five spots that show how far they got.
#include <string>
#include <vector>

#include "levels/level3/my_var3.h"
#include "levels/level3/level3_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar3;

// One item used on `mc` plays from "using" with input off up to "end", which
// offers the reward `pt1`, whose take retires the spot.
struct L3ItemUseRow {
  int item = 0;            // the item used on `mc`
  bool* used = nullptr;    // "<stem>_hitted"
  int reward = 0;          // the item that `pt1` gives
  bool* taken = nullptr;   // the reward's "<stem>_taken"
  int spot = 0;            // the hub's spot that the take retires
  bool keepsItem = false;  // the used item stays in the bar, hidden while the stretch plays
};

struct ItemUseBinding {
  const char* symbol;
  L3ItemUseRow row;
  const char* view;  // nullptr: the spot has no view of its own
};

CloseupStages itemUseStages(const L3ItemUseRow& row) {
  return {
      {.frame = "unused",
       .flag = row.used,
       .need = ItemUse{.control = "mc", .item = row.item, .keepsItem = row.keepsItem},
       .move = Stretch{.from = "using", .next = "end"},
       .skipTo = "end"},
      {.frame = "end",
       .pickups =
           {{.name = "pt1", .item = row.reward, .taken = row.taken, .marksCalled1 = true, .retiresSpot = row.spot}}},
  };
}

const std::vector<ItemUseBinding>& itemUses() {
  static const std::vector<ItemUseBinding> rows = {
      {"L3HammerCoinCloseup", {14, &V::hammer_hitted, 15, &V::coin_taken, 5}, "L3HammerCoinView"},
      {"L3StoneBreakCloseup", {1, &V::stone_hitted, 2, &V::glass_taken, 4}, "L3StoneBreakView"},
      {"L3KeyLockCloseup", {31, &V::key_hitted, 32, &V::cut_taken, 5}, "L3KeyLockView"},
      {"L3CoinKrosinCloseup", {15, &V::coin_hitted, 16, &V::krosin_taken, 5}, "L3CoinKrosinView"},
      {"L3GlassTabCloseup", {2, &V::glass_hitted, 3, &V::tab_taken, 6}, "L3GlassTabView"},
      {"L3FitKeyCloseup", {30, &V::fit_hitted, 31, &V::key_taken, 7}, nullptr},
      {"L3CutSteelCloseup", {32, &V::cut_hitted, 33, &V::steel_taken, 3}, nullptr},
      {"L3RcsDriverCloseup", {25, &V::rcs_hitted, 26, &V::driver_taken, 1}, nullptr},
      // The torch opens its own panel later, so it stays in the bar.
      {"L3TorchHammerCloseup", {11, &V::torch_hitted, 14, &V::hammer_taken, 3, true}, nullptr},
      {"L3RedMapCloseup", {37, &V::red_hitted, 38, &V::map_taken, 2}, nullptr},
  };
  return rows;
}

}  // namespace

void registerL3ItemUseCloseups(BehaviourRegistry& registry) {
  for (const ItemUseBinding& b : itemUses()) {
    const L3ItemUseRow& row = b.row;
    bindSpotCloseup(registry, b.symbol, itemUseStages(row));
    if (b.view) bindSpotView(registry, b.view, ViewTable{row.used, {{"pt1", row.taken}}, "end"});
  }
}

}  // namespace vel
