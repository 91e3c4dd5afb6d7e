#pragma once

#include <string>
#include <vector>

#include "display/geometry.h"
#include "runtime/easing.h"

namespace vel {

// An item whose close-up the panel shows on a frame of its own.
struct CloseupItem {
  int item;
  int panelFrame;
};

// What differs between the three levels' inventory bars.
struct InventoryRules {
  int level = 1;
  int captionOffset = 1;            // item N's caption shows on frame N + captionOffset
  bool pressToggles = false;        // level 3: a press on the selected icon deselects it
  bool parkKeepsY = false;          // level 3 parks at x -500 and keeps y
  Point parking{1500, 1000};        // x (and y unless parkKeepsY) of an icon off the bar
  bool panelMoves = true;           // levels 1 and 2: open at (0, 0), closed at (1000, 0), button `btn`
  std::vector<CloseupItem> closeups;  // levels 1 and 2; level 3 reads its store's InwArr
  // The level's item numbers: 1 to lastItem but for the gaps. The bar's loops
  // run to the store's `total`, which can pass the last item; a number that is
  // no item of the level has no icon, and looking it up is no content error.
  int lastItem = 52;
  std::vector<int> gaps{};
  bool hasItem(int item) const;
};

const InventoryRules& inventoryRules(int level);

// The level's icon count (`total` of its store) and last slot index (`Ntotal`).
int inventoryIconTotal(int level);
int inventoryLastSlot(int level);

// The items a level's remover takes out of the bar; empty for a name the level lacks.
const std::vector<int>& removerItems(int level, const std::string& remover);

}  // namespace vel
