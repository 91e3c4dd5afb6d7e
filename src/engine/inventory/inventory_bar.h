#pragma once

#include "display/clip.h"
#include "engine/inventory/held_list.h"
#include "engine/inventory/inventory_rules.h"

namespace vel {

// The bar's clips, found by name under the level document: the bar `pannals`
// with its `content` (icons "md<N>", slots "nn<k>"), the caption `ntxt`, the
// close-up `panel`, the take's picture `called` and burst `drops`.
class InventoryBar {
 public:
  InventoryBar(Clip& document, const InventoryRules& rules);

  const InventoryRules& rules() const { return rules_; }
  int iconTotal() const;
  int lastSlot() const;

  Clip* bar() const;
  Container* content() const;
  Clip* icon(int item) const;
  // nullptr, without an error, for an index beyond the last slot.
  Clip* slot(int index) const;
  Clip* caption() const;
  Clip* panel() const;
  Clip* picture() const;
  Clip* burst() const;

  // Every held item's icon onto the slot of its index. An icon whose index
  // has no slot waits parked until drops and removals bring it onto one.
  void relay(const HeldList& held) const;
  void park(int item) const;
  void park(DisplayObject& icon) const;
  // Every icon to frame 1; every slot of the held list to frame 1.
  void clearIcons() const;
  void clearHeldSlots(const HeldList& held) const { clearSlots(held.size()); }
  // Slots 0 to count - 1 (those that exist) to frame 1.
  void clearSlots(int count) const;
  void setHeldSlot(const HeldList& held, int item, int frame) const;
  void captionItem(int item) const;
  void captionNone() const;  // "end"
  void captionFirst() const;  // frame 1 (no selection, where the caption has such a frame)

 private:
  Clip& document_;
  const InventoryRules& rules_;
};

}  // namespace vel
