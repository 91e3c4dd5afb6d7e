#include "engine/level_registry.h"

#include <string>
#include <vector>

#include "engine/scene_scripts.h"

namespace vel {
namespace {

std::vector<const LevelDefinition*>& levels() {
  static std::vector<const LevelDefinition*> listed;
  return listed;
}

// What the start page and the scene scripts look up, on the frames where they do.
void bindLevel(BehaviourRegistry& registry, const LevelDefinition& level) {
  const LevelConfig& config = level.document;
  BehaviourFactory make = level.make;
  if (!make) {
    make = [&level](std::shared_ptr<const Timeline> timeline) -> std::shared_ptr<Clip> {
      return std::make_shared<LevelDocument>(std::move(timeline), level);
    };
  }
  auto binding = registry.bind(level.symbol, std::move(make));
  binding.childrenOn("playpage", {"play_btn", "loadbtn"});
  std::vector<std::string> labels = {"playpage", "emptypage", "finalpages"};
  std::vector<std::string> arrows = {"Left_btn", "Right_btn", "Down_btn"};
  if (config.hasUpArrow) arrows.push_back("Up_btn");
  for (const SceneScript& scene : *config.scenes) {
    labels.push_back(scene.label);
    binding.childrenOn(scene.label, arrows);
  }
  binding.labels(labels);
}

}  // namespace

void registerLevel(BehaviourRegistry& registry, const LevelDefinition& level) {
  bindLevel(registry, level);
  const int number = level.document.number;
  if (number < 1) return;
  std::vector<const LevelDefinition*>& listed = levels();
  if (static_cast<int>(listed.size()) < number) listed.resize(number, nullptr);
  listed[number - 1] = &level;
}

const LevelDefinition* levelDefinition(int number) {
  const std::vector<const LevelDefinition*>& listed = levels();
  return number >= 1 && number <= static_cast<int>(listed.size()) ? listed[number - 1] : nullptr;
}

int levelCount() { return static_cast<int>(levels().size()); }

}  // namespace vel
