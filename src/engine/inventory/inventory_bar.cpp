/*
 * Looks the bar's clips up by name on each call and moves them or sets their frames. A clip that
 * is absent is skipped, so the operations work on documents holding only some of them. Item
 * numbers pick icons, while positions in the held list pick slots.
 */
#include "engine/inventory/inventory_bar.h"

#include <string>

namespace vel {

InventoryBar::InventoryBar(Clip& document, const InventoryRules& rules) : document_(document), rules_(rules) {}

int InventoryBar::iconTotal() const { return rules_.iconTotal ? *rules_.iconTotal : 0; }
// With no slot count the last index is -1, which makes slot() refuse every index.
int InventoryBar::lastSlot() const { return rules_.lastSlot ? *rules_.lastSlot : -1; }

Clip* InventoryBar::bar() const { return document_.child<Clip>("pannals"); }

Container* InventoryBar::content() const {
  Clip* pannals = bar();
  return pannals ? pannals->child<Container>("content") : nullptr;
}

Clip* InventoryBar::icon(int item) const {
  // Checked first because loops up to iconTotal() can pass numbers that are not items of the
  // level.
  if (!rules_.hasItem(item)) return nullptr;
  Container* c = content();
  return c ? c->child<Clip>("md" + std::to_string(item)) : nullptr;
}

Clip* InventoryBar::slot(int index) const {
  if (index < 0 || index > lastSlot()) return nullptr;
  Container* c = content();
  return c ? c->child<Clip>("nn" + std::to_string(index)) : nullptr;
}

Clip* InventoryBar::caption() const { return document_.child<Clip>("ntxt"); }
Clip* InventoryBar::panel() const { return document_.child<Clip>("panel"); }
Clip* InventoryBar::picture() const { return document_.child<Clip>("called"); }
Clip* InventoryBar::burst() const { return document_.child<Clip>("drops"); }

// Held items 7, 3 put md7 on nn0 and md3 on nn1. Only held icons are moved, so whoever removes an
// item must park its icon.
void InventoryBar::relay(const HeldList& held) const {
  for (int k = 0; k < held.size(); ++k) {
    Clip* item = icon(held.at(k));
    if (!item) continue;
    if (Clip* place = slot(k)) {
      item->x = place->x;
      item->y = place->y;
    } else {
      park(*item);
    }
  }
}

void InventoryBar::park(int item) const {
  if (Clip* i = icon(item)) park(*i);
}

void InventoryBar::park(DisplayObject& icon) const {
  icon.x = rules_.parking.x;
  if (!rules_.parkKeepsY) icon.y = rules_.parking.y;
}

void InventoryBar::clearIcons() const {
  for (int n = 1; n <= iconTotal(); ++n) {
    if (Clip* i = icon(n)) i->gotoAndStop(1);
  }
}

void InventoryBar::clearSlots(int count) const {
  for (int k = 0; k < count && k <= lastSlot(); ++k) {
    if (Clip* s = slot(k)) s->gotoAndStop(1);
  }
}

void InventoryBar::setHeldSlot(const HeldList& held, int item, int frame) const {
  // An item that is not held has index -1, for which slot() returns nullptr, so nothing changes.
  if (Clip* s = slot(held.indexOf(item))) s->gotoAndStop(frame);
}

void InventoryBar::captionItem(int item) const {
  // With an offset of 1, item 3 shows caption frame 4.
  if (Clip* c = caption()) c->gotoAndStop(item + rules_.captionOffset);
}

void InventoryBar::captionNone() const {
  if (Clip* c = caption()) c->gotoAndStop("end");
}

void InventoryBar::captionFirst() const {
  if (Clip* c = caption()) c->gotoAndStop(1);
}

}  // namespace vel
