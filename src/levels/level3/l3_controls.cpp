/*
 * Places the level's marker over an item, converting through the item's parent because x and y are
 * in that parent's space.
 */
#include "levels/level3/l3_controls.h"

#include "engine/level_document.h"
#include "props/level_link.h"

namespace vel {

void moveCalled1Onto(const DisplayObject& item) {
  LevelDocument* level = levelOf(item);
  DisplayObject* marker = level ? level->getChildByName("called1") : nullptr;
  const DisplayObject* holder = item.parent();
  if (!marker || !holder) return;
  const Point at = holder->localToGlobal(Point{item.x, item.y});
  marker->x = at.x;
  marker->y = at.y;
}

}  // namespace vel
