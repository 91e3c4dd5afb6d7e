/*
 * Takes items out of the bar, either the selected one or a named group. Each path resets
 * highlights, drops the numbers from the held list, parks the icons and lays the rest out again.
 */
#include "engine/inventory/inventory.h"

namespace vel {

void Inventory::prev() {
  if (!rules().useLeavesNoCaption) bar_.captionFirst();
  bar_.clearIcons();
  bar_.clearHeldSlots(held());
}

void Inventory::coomonremo() {
  // The selection is held weakly, so an icon destroyed since its press also ends here.
  auto icon = anothermov_.lock();
  Clip* selected = icon ? icon->asClip() : nullptr;
  if (!selected) return;  // nothing was pressed yet
  const int item = itemOf(*selected);
  HeldList list = held();
  if (rules().useLeavesNoCaption) {
    const int heldBefore = list.size();  // the slot the list gives up may still be highlighted
    site_.playSound("Button");
    selected->gotoAndStop(1);
    bar_.captionNone();
    list.remove(item);
    bar_.park(*selected);
    relay();
    bar_.clearIcons();
    bar_.clearSlots(heldBefore);
    bar_.captionNone();
    return;
  }
  selected->gotoAndStop(1);
  // Slots are cleared while the item still counts: with three held, the prev() below, after the
  // removal, reaches only nn0 and nn1.
  bar_.clearHeldSlots(list);
  list.remove(item);
  prev();
  bar_.park(*selected);
  relay();
}

bool Inventory::runRemover(const std::string& name) {
  const std::vector<int>& items = rules().removerItems(name);
  if (items.empty()) return false;
  removeItems(items);
  return true;
}

void Inventory::removeItems(const std::vector<int>& items) {
  prev();
  HeldList list = held();
  for (int item : items) {
    bar_.park(item);
    list.remove(item);
  }
  relay();
}

}  // namespace vel
