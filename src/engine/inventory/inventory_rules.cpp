/*
 * Answers lookups in a level's inventory rules.
 */
#include "engine/inventory/inventory_rules.h"

#include <algorithm>

namespace vel {

bool InventoryRules::hasItem(int item) const {
  return item >= 1 && item <= lastItem && std::find(gaps.begin(), gaps.end(), item) == gaps.end();
}

const std::vector<int>& InventoryRules::removerItems(const std::string& remover) const {
  // Static because a reference to it is returned and must outlive the call.
  static const std::vector<int> none;
  auto it = removers.find(remover);
  return it == removers.end() ? none : it->second;
}

}  // namespace vel
