/*
 * Gets a prop from its place in the display tree to its level, and reads or moves things there on
 * its behalf. The prop helpers begin with levelOf and, when it finds no level, answer false or do
 * nothing.
 */
#include "props/level_link.h"

#include "display/clip.h"
#include "engine/inventory/inventory.h"
#include "engine/level_document.h"
#include "shell/ads.h"

namespace vel {

LevelDocument* levelOf(const DisplayObject& prop) {
  for (const Container* up = prop.parent(); up; up = up->parent()) {
    if (auto* level = dynamic_cast<LevelDocument*>(const_cast<Container*>(up))) return level;
  }
  Ads* shell = Ads::of(&prop);
  return shell ? shell->currentLevel() : nullptr;
}

bool itemSelected(const DisplayObject& prop, int item) {
  LevelDocument* level = levelOf(prop);
  if (!level) return false;
  const Clip* icon = level->inventory().bar().icon(item);
  return icon && icon->currentFrame() == 2;
}

void markCalled1(const DisplayObject& item) {
  LevelDocument* level = levelOf(item);
  const Container* holder = item.parent();
  DisplayObject* marker = level ? level->getChildByName("called1") : nullptr;
  if (!marker || !holder) return;
  // The item's x and y are in its holder's space, so the holder converts them.
  const Point at = holder->localToGlobal(Point{item.x, item.y});
  marker->x = at.x;
  marker->y = at.y;
}

bool AllOf::holds() const {
  // Without this an empty list would skip the loop and count as held.
  if (flags.empty()) return false;
  for (const bool* flag : flags) {
    if (!*flag) return false;
  }
  return true;
}

}  // namespace vel
