#include "engine/inventory/inventory.h"

namespace vel {

void Inventory::PanelSpliceFun(int item) {
  bar_.park(item);
  HeldList list = held();
  const int heldBefore = list.size();  // the slot the list just gave up may still be highlighted
  list.remove(item);
  bar_.clearIcons();
  bar_.clearSlots(heldBefore);
}

void Inventory::panMdFun() {
  bar_.clearIcons();
  bar_.clearHeldSlots(held());
}

void Inventory::MarrSpliceFun(int list, int spot) {
  const std::vector<List*>& lists = rules().spotLists;
  if (list < 1 || list > static_cast<int>(lists.size())) return;
  removeNumberFrom(*lists[list - 1], spot, 1);  // index 0 is never a spot
}

void Inventory::newcall() {
  const ListedHubPlace& place = rules().listedHub;
  if (place.scene.empty() || document_.currentFrameLabel() != place.scene) return;
  auto* wrapper = document_.child<Container>(place.wrapper);
  auto* hub = wrapper ? dynamic_cast<SpotLayout*>(wrapper->getChildByName(place.hub)) : nullptr;
  if (hub) hub->MoveFun1();
}

}  // namespace vel
