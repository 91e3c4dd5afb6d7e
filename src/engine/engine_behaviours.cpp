/*
 * Tells the registry which class drives each level symbol and which labels and children it looks
 * up. The scene labels and the up arrow depend on the level's config, so a scene added there is
 * bound without a change here.
 */
#include "engine/engine_behaviours.h"

#include <string>
#include <vector>

#include "engine/scene_scripts.h"
#include "engine/velloran_levels.h"

namespace vel {
namespace {

// What the start page and the scene scripts look up, on the frames where they do.
template <class Level>
void bindLevel(BehaviourRegistry& registry, const std::string& symbol, int level) {
  const LevelConfig config = levelConfig(level);
  auto binding = registry.bind<Level>(symbol);
  binding.childrenOn("playpage", {"play_btn", "loadbtn"});
  std::vector<std::string> labels = {"playpage", "finalpages"};
  std::vector<std::string> arrows = {"Left_btn", "Right_btn", "Down_btn"};
  if (config.hasUpArrow) arrows.push_back("Up_btn");
  for (const SceneScript& scene : *config.scenes) {
    labels.push_back(scene.label);
    binding.childrenOn(scene.label, arrows);
  }
  // Passed on only after the loop has added the scene labels to the two fixed ones.
  binding.labels(labels);
}

}  // namespace

void registerEngineBehaviours(BehaviourRegistry& registry) {
  bindLevel<Velloran1>(registry, "Velloran1", 1);
  bindLevel<Velloran2>(registry, "Velloran2", 2);
  bindLevel<Velloran3>(registry, "Velloran3", 3);
}

}  // namespace vel
