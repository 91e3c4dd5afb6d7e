/*
 * Turns the one alternative an action holds into its inventory calls; a default-built action
 * matches no branch and leaves the bar alone.
 */
#include "props/bar_action.h"

#include "engine/inventory/inventory.h"

namespace vel {

void BarAction::runOn(Inventory& inventory) const {
  if (const std::string* remover = std::get_if<std::string>(&what_)) {
    inventory.runRemover(*remover);
  } else if (const CountText* shown = std::get_if<CountText>(&what_)) {
    // Only indexes 0 and 1 have a count here; another value does nothing, without an error.
    if (shown->index == 0) inventory.icon_text();
    if (shown->index == 1) inventory.icon_text1();
  } else if (const HeldCountCheck* held = std::get_if<HeldCountCheck>(&what_)) {
    if (held->index == 0) inventory.BtextFun();
    if (held->index == 1) inventory.ytextFun();
  } else if (const ItemLeaves* leaving = std::get_if<ItemLeaves>(&what_)) {
    inventory.PanelSpliceFun(leaving->item);
    inventory.newloops();
  }
}

}  // namespace vel
