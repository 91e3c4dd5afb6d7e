/*
 * Clears a used-up item from the bar, reaching the level through the given prop and doing nothing
 * when there is none.
 */
#include "levels/level3/l3_item_use.h"

#include "engine/inventory/inventory.h"
#include "engine/level_document.h"
#include "props/level_link.h"

namespace vel {

void dropUsedItem(const DisplayObject& prop, int item) {
  LevelDocument* level = levelOf(prop);
  if (!level) return;
  if (Clip* icon = level->inventory().bar().icon(item)) icon->gotoAndStop(1);
  level->coomonremo();
  level->inventory().panMdFun();
}

}  // namespace vel
