/*
 * Holds the fixed differences between the three levels' bars and the table from remover names to
 * items. The tables are built once, on first use, and handed out by reference; InventoryBar keeps
 * such a reference for its whole life. Icon and slot totals are instead read from the level's
 * state store on each call.
 */
#include "engine/inventory/inventory_rules.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/state/my_var1.h"
#include "engine/state/my_var2.h"
#include "engine/state/my_var3.h"

namespace vel {

const InventoryRules& inventoryRules(int level) {
  // Fields not named here keep the defaults of InventoryRules, so level 1 has a last item of 52
  // and a caption offset of 1. The entries must stay in level order, because the lookup uses level
  // - 1 as the index.
  static const InventoryRules rules[] = {
      {.level = 1,
       .closeups = {{4, 2}, {52, 3}, {17, 4}, {11, 5}, {32, 6}, {36, 7},
                    {44, 8}, {1, 9}, {43, 10}, {45, 11}, {2, 12}, {49, 13}}},
      {.level = 2, .closeups = {{15, 2}, {25, 3}, {30, 4}}, .lastItem = 37, .gaps = {7}},
      {.level = 3,
       .captionOffset = 0,
       .pressToggles = true,
       .parkKeepsY = true,
       .parking = {-500, 0},
       .panelMoves = false,
       .closeups = {},
       .lastItem = 45},
  };
  // A level outside 1 to 3 gets the rules of level 1.
  return rules[(level >= 1 && level <= 3 ? level : 1) - 1];
}

bool InventoryRules::hasItem(int item) const {
  // In level 2, 37 is an item, while 38 is past the end and 7 is a gap.
  return item >= 1 && item <= lastItem && std::find(gaps.begin(), gaps.end(), item) == gaps.end();
}

int inventoryIconTotal(int level) {
  return level == 3 ? MyVar3::total : level == 2 ? MyVar2::total : MyVar1::total;
}

int inventoryLastSlot(int level) {
  return level == 3 ? MyVar3::Ntotal : level == 2 ? MyVar2::Ntotal : MyVar1::Ntotal;
}

const std::vector<int>& removerItems(int level, const std::string& remover) {
  // The level is part of the key because names repeat: lighterfun takes item 1 in level 1 but item
  // 30 in level 2.
  static const std::map<std::pair<int, std::string>, std::vector<int>> table = {
      {{1, "arrow_used_fun"}, {5}},   {{1, "battery_used_fun"}, {7}}, {{1, "keyfun"}, {4}},
      {{1, "potfun"}, {17}},          {{1, "bugetfun"}, {36}},        {{1, "lighterfun"}, {1}},
      {{1, "torchfun"}, {43}},        {{1, "axefun"}, {45}},          {{1, "knifefun"}, {2}},
      {{1, "soapfun"}, {49}},         {{1, "letterfun"}, {44}},       {{1, "cluefun"}, {52}},
      {{1, "platefun"}, {32}},        {{1, "bananafun"}, {11}},       {{2, "arrow_used_fun"}, {5}},
      {{2, "lighterfun"}, {30}},      {{2, "tapefun"}, {25}},         {{2, "calsfun"}, {15}},
      {{2, "scalefun"}, {26}},        {{2, "boxfun"}, {10, 11, 12, 13}},
  };
  // Static because it is returned by reference and must outlive the call.
  static const std::vector<int> none;
  auto it = table.find({level, remover});
  return it == table.end() ? none : it->second;
}

}  // namespace vel
