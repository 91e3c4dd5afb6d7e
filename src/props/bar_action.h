#pragma once

#include <string>
#include <utility>
#include <variant>

namespace vel {

class Inventory;

// The figure of the level's shown count `index` redrawn on its icon (its
// first or second: icon_text, icon_text1).
struct CountText {
  int index = 0;
};

// The level's held count `index` checked: at 0 its item leaves the bar (its
// first or second: BtextFun, ytextFun).
struct HeldCountCheck {
  int index = 0;
};

// The item `item` taken out of the bar by its number, the bar laid out
// again after (PanelSpliceFun, newloops): an item no remover names.
struct ItemLeaves {
  int item = 0;
};

// The one way a row acts on the bar: a remover of the level's table, by name
// (it takes that remover's items away), an item by its number, or a count of
// the level's rules.
class BarAction {
 public:
  BarAction() = default;
  BarAction(const char* remover) : what_(std::string(remover)) {}  // NOLINT: a row names the remover itself
  BarAction(std::string remover) : what_(std::move(remover)) {}    // NOLINT
  BarAction(CountText count) : what_(count) {}                     // NOLINT
  BarAction(HeldCountCheck count) : what_(count) {}                // NOLINT
  BarAction(ItemLeaves item) : what_(item) {}                      // NOLINT
  explicit operator bool() const { return !std::holds_alternative<std::monostate>(what_); }
  void runOn(Inventory& inventory) const;

 private:
  std::variant<std::monostate, std::string, CountText, HeldCountCheck, ItemLeaves> what_;
};

}  // namespace vel
