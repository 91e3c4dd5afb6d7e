#include "levels/level2/level2_definition.h"

#include "levels/level1/l1_scene_routes.h"
#include "levels/level2/level2_document.h"
#include "levels/level2/my_var2.h"
#include "runtime/settings.h"

namespace vel {

const LevelDefinition& level2Definition() {
  static const LevelDefinition level{
      .symbol = "Velloran2",
      .document = {.number = 2, .documentTotal = 44, .scenes = &levelOneAndTwoScenes(),
                   .state = levelStateAccess<MyVar2>()},
      // Its items, close-ups and counts are its item list's (assets/items/level2.json).
      .inventory = {.iconTotal = &MyVar2::total,
                    .lastSlot = &MyVar2::Ntotal,
                    // Item 5 is taken again while held: the icon grows in though it is not the newest.
                    .retakeGrowths = {{5, 0.8, Ease::BounceOut}},
                    .removers = {{"arrow_used_fun", {5}},
                                 {"lighterfun", {30}},
                                 {"tapefun", {25}},
                                 {"calsfun", {15}},
                                 {"scalefun", {26}},
                                 {"boxfun", {10, 11, 12, 13}}}},
      .walkthroughVideo = settings::kWalkthroughVideos[1],
      .make = [](std::shared_ptr<const Timeline> timeline, const LevelDefinition& level) -> std::shared_ptr<Clip> {
        return std::make_shared<Velloran2>(std::move(timeline), level);
      },
  };
  return level;
}

}  // namespace vel
