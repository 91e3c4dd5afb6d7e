/*
 * Wires the bar's icons and panel button to press handlers and lays the held items out at set-up.
 * The bar finds the clips, the site supplies the held list, and ids_ links each wired icon to its
 * item number.
 */
#include "engine/inventory/inventory.h"

#include <string>

namespace vel {

Inventory::Inventory(InventorySite& site, const InventoryRules& rules)
    : site_(site), document_(site.inventoryDocument()), bar_(document_, rules) {}

// The number recorded at wiring wins; otherwise it is parsed from the name, so "md12" gives 12. A
// result of 0 means no item.
int Inventory::itemOf(const DisplayObject& icon) const {
  if (auto it = ids_.find(&icon); it != ids_.end()) return it->second;
  if (icon.name.rfind("md", 0) == 0) {
    try {
      return std::stoi(icon.name.substr(2));
    } catch (...) {
    }
  }
  return 0;
}

void Inventory::inventrys() {
  for (int n = 1; n <= bar_.iconTotal(); ++n) {
    Clip* icon = bar_.icon(n);
    if (!icon) continue;
    ids_[icon] = n;
    icon->addEventListener(EventType::Press, this, &Inventory::pannalscontentclicks);
  }
  if (bar_.rules().panelMoves) wirePanelButton();
}

void Inventory::wirePanelButton() {
  Clip* panel = bar_.panel();
  if (!panel) return;
  if (auto* btn = panel->getChildByName("btn")) btn->addEventListener(EventType::Press, this, &Inventory::btncloserfuns);
}

void Inventory::unwireIcons() {
  for (int n = 1; n <= bar_.iconTotal(); ++n) {
    if (Clip* icon = bar_.icon(n)) icon->removeEventListener(EventType::Press, this, &Inventory::pannalscontentclicks);
  }
}

void Inventory::setUpBar() {
  bar_.captionNone();
  // Runs before the layout because a held count at 0 removes its item from the list.
  refreshCountTexts();
  inventrys();
  if (!held().empty()) relay();
  bar_.captionNone();
  inventrys();
}

void Inventory::relay() { bar_.relay(held()); }

}  // namespace vel
