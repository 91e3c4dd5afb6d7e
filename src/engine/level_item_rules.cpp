/*
 * Completes a level's bar rules from its item list. Each item may add a close-up, filed by who
 * opens the panel, and a count, stored as a pointer to the level's own static and not as a copy of
 * its value.
 */
#include "engine/level_item_rules.h"

#include <variant>

namespace vel {
namespace {

// The static the count names, if it is of type T.
template <class T>
T* countTarget(const ItemList& items, const ListedItem& item, const LevelStateAccess& state, const char* field,
               std::vector<std::string>& problems) {
  const std::string& name = item.count->store;
  const StaticEntry* entry = state.entry ? state.entry(name) : nullptr;
  // A missing lookup function, an unknown name and a static of another type all give null here,
  // and so end in the same problem line.
  T* const* target = entry ? std::get_if<T*>(&entry->target) : nullptr;
  if (!target) {
    problems.push_back(items.fieldOf(item.number, std::string("count.") + field) + ": the level's store has no " +
                       typeWord<T>() + " static " + name);
    return nullptr;
  }
  return *target;
}

}  // namespace

// The rules come by value, so the caller's stay unchanged. The last item and the gaps are
// replaced, while close-ups and counts are added after those already there.
InventoryRules withListedItems(InventoryRules rules, const ItemList& items, const LevelStateAccess& state,
                               std::vector<std::string>& problems) {
  rules.lastItem = items.lastItem;
  rules.gaps = items.missing;
  for (const ListedItem& item : items.items) {
    if (item.panelFrame > 0) {
      auto& closeups = item.panelOpenedBy == PanelOpener::Level ? rules.levelCloseups : rules.closeups;
      closeups.push_back({item.number, item.panelFrame});
    }
    if (!item.count) continue;
    if (item.count->kind == ItemCount::Kind::Shown) {
      if (double* count = countTarget<double>(items, item, state, "shown", problems)) {
        rules.shownCounts.push_back({item.number, count});
      }
    } else if (int* count = countTarget<int>(items, item, state, "held", problems)) {
      rules.heldCounts.push_back({item.number, count});
    }
  }
  return rules;
}

}  // namespace vel
