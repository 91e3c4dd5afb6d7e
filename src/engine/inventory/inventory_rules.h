#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "display/geometry.h"
#include "runtime/easing.h"
#include "runtime/value.h"

namespace vel {

class Clip;

// An item whose close-up the panel shows on a frame of its own.
struct CloseupItem {
  int item;
  int panelFrame;
};

// A count kept in the level's store and shown on its item's icon (`gtxt`),
// refreshed whenever the bar changes (same_obj_funs).
struct ShownCount {
  int item;
  double* count;
};

// An item held as a count: its icon leaves the bar when the count reaches 0.
struct HeldCount {
  int item;
  int* count;
};

// An item whose icon grows in again when it is taken once more, though it is
// already held and so not the newest of the list.
struct RetakeGrowth {
  int item;
  double from;
  Ease ease;
};

// Where a hub that lays its spots out from the store's lists stands: the
// scene's label, the wrapper's name on the document and the hub's in it.
struct ListedHubPlace {
  std::string scene;
  std::string wrapper;
  std::string hub;
};

// What one level's inventory bar is made of and how it behaves. Each level's
// definition fills one, its item list the rest; the bar reads nothing else
// about the level.
struct InventoryRules {
  int captionOffset = 1;            // item N's caption shows on frame N + captionOffset
  bool pressToggles = false;        // a press on the selected icon deselects it
  bool useLeavesNoCaption = false;  // a use clicks, clears the caption and the freed slot
  bool parkKeepsY = false;          // an icon parks at parking.x and keeps its y
  Point parking{1500, 1000};        // x (and y unless parkKeepsY) of an icon off the bar
  bool panelMoves = true;           // the panel opens at (0, 0), closes at (1000, 0), button `btn`
  // The level's own look at the panel when an icon of a toggling bar with a
  // close-up of levelCloseups is pressed, before the press toggles it
  // (level 3's torch, once used).
  std::function<void(Clip& panel, const CloseupItem& closeup)> onPress{};
  // From here to heldCounts the rules come from the level's item list
  // (engine/level_item_rules.h): a definition leaves them empty.
  // The close-ups the bar opens: selecting the item (examining it, on a
  // toggling bar) shows its panel frame.
  std::vector<CloseupItem> closeups{};
  // The close-ups the level's own onPress opens.
  std::vector<CloseupItem> levelCloseups{};
  // The level's item numbers: 1 to lastItem but for the gaps. The bar's loops
  // run to the store's `total`, which can pass the last item; a number that is
  // no item of the level has no icon, and looking it up is no content error.
  int lastItem = 0;
  std::vector<int> gaps{};
  // In item order: icon_text shows the first, icon_text1 the second.
  std::vector<ShownCount> shownCounts{};
  // In item order: BtextFun / ntxt_fun act on the first, ytextFun / ntxt_fun2 on the second.
  std::vector<HeldCount> heldCounts{};
  // The store's `total` (the bar's loops run to it) and `Ntotal` (the last slot index).
  const int* iconTotal = nullptr;
  const int* lastSlot = nullptr;
  std::vector<RetakeGrowth> retakeGrowths{};
  // The items each remover (keyfun, boxfun, ...) takes out of the bar.
  std::map<std::string, std::vector<int>> removers{};
  // The store's lists of spots that MarrSpliceFun(1 .. n) edits, and the hub
  // that newcall has lay its spots out again from them.
  std::vector<List*> spotLists{};
  ListedHubPlace listedHub{};

  bool hasItem(int item) const;
  // The items of a remover; empty for a name the level lacks.
  const std::vector<int>& removerItems(const std::string& remover) const;
};

}  // namespace vel
