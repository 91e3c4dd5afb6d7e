/*
 * Pairs switching a level's input off with switching it on, holding the level weakly so that end()
 * passes over one already destroyed.
 */
#include "props/input_block.h"

#include "engine/level_document.h"
#include "props/level_link.h"

namespace vel {

void InputBlock::begin(const DisplayObject& prop) {
  LevelDocument* level = levelOf(prop);
  if (!level) return;
  level->DisabledFunc();
  level_ = level->weak_from_this();
  active_ = true;
}

void InputBlock::end() {
  if (!active_) return;
  active_ = false;
  if (auto level = std::dynamic_pointer_cast<LevelDocument>(level_.lock())) level->EnabledFunc();
}

}  // namespace vel
