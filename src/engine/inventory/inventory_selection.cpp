/*
 * Turns a press on a bar icon into a selection, and opens or closes the panel that shows some
 * items close up. A click reaches pressIcon, which picks one of two behaviours from the bar's
 * rules: a press that selects, or one that also deselects an icon already selected. Both remember
 * the icon in anothermov_, treat icon frame 2 as selected and frame 1 as not, and end in the count
 * texts and the panel.
 */
#include "engine/inventory/inventory.h"

namespace vel {
namespace {

constexpr Point kPanelOpen{0, 0};
constexpr Point kPanelClosed{1000, 0};

}  // namespace

void Inventory::pannalscontentclicks(Event& e) {
  if (auto* icon = e.currentTarget ? e.currentTarget->asClip() : nullptr) pressIcon(*icon);
}

void Inventory::pressIcon(Clip& icon) {
  const int item = itemOf(icon);
  if (bar_.rules().pressToggles) {
    pressToggles(icon, item);
  } else {
    pressSelects(icon, item);
  }
}

void Inventory::pressSelects(Clip& icon, int item) {
  anothermov_ = icon.weak_from_this();
  icon.alpha = 1;
  HeldList list = held();
  bar_.clearIcons();
  bar_.clearHeldSlots(list);
  icon.gotoAndStop(2);
  bar_.setHeldSlot(list, item, 2);
  bar_.captionItem(item);
  refreshCountTexts();

  Clip* panel = bar_.panel();
  if (!panel) return;
  const auto& closeups = bar_.rules().closeups;
  int ownFrame = 0;
  bool otherShows = false;
  for (const CloseupItem& c : closeups) {
    // With the panel on frame 5 for another item, pressing an item whose frame is 3 leaves the
    // panel alone; only a panel showing no other item's close-up is opened.
    if (c.item == item) ownFrame = c.panelFrame;
    else if (c.panelFrame == panel->currentFrame()) otherShows = true;
  }
  if (ownFrame == 0 || otherShows) return;
  panel->x = kPanelOpen.x;
  panel->y = kPanelOpen.y;
  panel->gotoAndStop(ownFrame);
  // A panel whose close button lies on its content frames only has a new one each time it opens.
  wirePanelButton();
}

void Inventory::pressToggles(Clip& icon, int item) {
  site_.playSound("Button");
  anothermov_ = icon.weak_from_this();
  icon.alpha = 1;
  HeldList list = held();
  Clip* panel = bar_.panel();
  if (panel && rules().onPress) {
    for (const CloseupItem& c : rules().levelCloseups) {
      if (c.item == item) rules().onPress(*panel, c);
    }
  }
  auto leaveUnselected = [&] {
    icon.gotoAndStop(1);
    bar_.captionNone();
    bar_.setHeldSlot(list, item, 1);
  };
  // The frame is read before clearIcons runs, because it alone tells a second press from a first
  // one.
  if (icon.currentFrame() == 2) {
    leaveUnselected();
    bar_.clearIcons();
  } else {
    bar_.clearIcons();
    bar_.clearHeldSlots(list);
    icon.gotoAndStop(2);
    bar_.captionItem(item);
    bar_.setHeldSlot(list, item, 2);
  }
  // This runs after onPress, so a panel that the hook has moved off frame 1 is not changed again
  // here.
  if (panel && panel->currentFrame() == 1) {
    for (const CloseupItem& c : rules().closeups) {
      if (c.item == item) {
        // Examined, not selected: no highlighted slot, no caption.
        leaveUnselected();
        panel->gotoAndStop(c.panelFrame);
        break;
      }
    }
  }
  refreshCountTexts();
}

void Inventory::btncloserfuns() {
  prev();
  if (Clip* panel = bar_.panel()) {
    panel->x = kPanelClosed.x;
    panel->y = kPanelClosed.y;
    panel->gotoAndStop(1);
  }
}

}  // namespace vel
