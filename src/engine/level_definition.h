#pragma once

#include <string>
#include <string_view>

#include "content/behaviour_registry.h"
#include "engine/inventory/inventory_rules.h"
#include "engine/level_document.h"

namespace vel {

// Everything the engine knows of one level: its document's symbol and
// configuration, its inventory bar's rules and hooks. Each level's folder
// (levels/levelN) defines one, which lives as long as the app.
struct LevelDefinition {
  std::string symbol;  // the level document's symbol in the content ("Velloran1" ..)
  LevelConfig document;
  InventoryRules inventory;
  std::string_view walkthroughVideo{};  // the link the walkthrough dialog opens
  // A document class of the level's own, built on the definition; a plain
  // LevelDocument when empty.
  BehaviourFactory make{};
};

}  // namespace vel
