#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/behaviour_registry.h"
#include "engine/inventory/inventory_rules.h"
#include "engine/level_document.h"

namespace vel {

struct LevelDefinition;

// Builds a level's own document class on its timeline and its definition.
using LevelDocumentFactory =
    std::function<std::shared_ptr<Clip>(std::shared_ptr<const Timeline>, const LevelDefinition&)>;

// Everything the engine knows of one level: its document's symbol and
// configuration, its inventory bar's rules and hooks. Each level's folder
// (levels/levelN) defines one, which lives as long as the app; registering it
// completes its bar's rules from the level's item list (assets/items/).
struct LevelDefinition {
  std::string symbol;  // the level document's symbol in the content ("Velloran1" ..)
  LevelConfig document;
  InventoryRules inventory;
  std::string_view walkthroughVideo{};  // the link the walkthrough dialog opens
  // A document class of the level's own, built on the definition; a plain
  // LevelDocument when empty.
  LevelDocumentFactory make{};
};

}  // namespace vel
