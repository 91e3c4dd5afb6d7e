/*
 * Keeps the game's levels in one table and ties each level's symbol to a factory for its document.
 * registerLevel copies the definition, completes the copy's bar rules, binds it through bindLevel
 * and puts it in the table, which levelDefinition and levelCount read. Table and factory share
 * ownership of the copy, because a document keeps references into its definition.
 */
#include "engine/level_registry.h"

#include <string>
#include <vector>

#include "engine/level_item_rules.h"
#include "engine/scene_scripts.h"

namespace vel {
namespace {

// Each level as registered last. A definition stays alive while a registry's
// factory may still build a document on it.
std::vector<std::shared_ptr<const LevelDefinition>>& levels() {
  static std::vector<std::shared_ptr<const LevelDefinition>> listed;
  return listed;
}

// What the start page and the scene scripts look up, on the frames where they do.
BehaviourRegistry::Binding bindLevel(BehaviourRegistry& registry, std::shared_ptr<const LevelDefinition> level) {
  const LevelConfig& config = level->document;
  auto make = [level](std::shared_ptr<const Timeline> timeline) -> std::shared_ptr<Clip> {
    if (level->make) return level->make(std::move(timeline), *level);
    return std::make_shared<LevelDocument>(std::move(timeline), *level);
  };
  auto binding = registry.bind(level->symbol, std::move(make));
  binding.childrenOn("playpage", {"play_btn", "loadbtn"});
  std::vector<std::string> labels = {"playpage", "emptypage", "finalpages"};
  std::vector<std::string> arrows = {"Left_btn", "Right_btn", "Down_btn"};
  if (config.hasUpArrow) arrows.push_back("Up_btn");
  // The scenes must be set by now: the pointer is followed without a check, while the document's
  // constructor accepts null.
  for (const SceneScript& scene : *config.scenes) {
    labels.push_back(scene.label);
    binding.childrenOn(scene.label, arrows);
  }
  binding.labels(labels);
  return binding;
}

}  // namespace

void registerLevel(BehaviourRegistry& registry, const LevelDefinition& level, const ItemList& items) {
  auto registered = std::make_shared<LevelDefinition>(level);
  const int number = level.document.number;
  std::vector<std::string> problems;
  // A list made for another level is not used at all: the level is still bound, with its rules as
  // they came and the problem recorded.
  if (items.level != number) {
    problems.push_back("no item list (assets/" + std::string(kItemListFolder) + ") gives level " +
                       std::to_string(number) + "'s items");
  } else {
    registered->inventory = withListedItems(level.inventory, items, level.document.state, problems);
  }
  auto binding = bindLevel(registry, registered);
  for (const std::string& problem : problems) binding.problem(problem);
  if (number < 1) return;
  auto& listed = levels();
  // Levels may register in any order. If level 3 comes first the table grows to 3 with two empty
  // places, so levelCount gives 3 while levelDefinition(1) gives nullptr until level 1 registers.
  if (static_cast<int>(listed.size()) < number) listed.resize(number);
  listed[number - 1] = std::move(registered);
}

const LevelDefinition* levelDefinition(int number) {
  const auto& listed = levels();
  return number >= 1 && number <= static_cast<int>(listed.size()) ? listed[number - 1].get() : nullptr;
}

int levelCount() { return static_cast<int>(levels().size()); }

}  // namespace vel
