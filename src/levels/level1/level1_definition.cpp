/*
 * Describes level 1 as a table of data: scene routes, state access, bar counters and named
 * removers. A lock refers to a remover by its name, as the stamp lock does with "platefun", which
 * is tied here to item 32.
 */
#include "levels/level1/level1_definition.h"

#include "levels/level1/l1_scene_routes.h"
#include "levels/level1/my_var1.h"
#include "runtime/settings.h"

namespace vel {

// Built on the first call and kept until the program ends, so callers may hold the reference.
const LevelDefinition& level1Definition() {
  static const LevelDefinition level{
      .symbol = "Velloran1",
      .document = {.number = 1, .scenes = &levelOneAndTwoScenes(), .state = levelStateAccess<MyVar1>()},
      // Its items, close-ups and counts are its item list's (assets/items/level1.json).
      .inventory =
          {.iconTotal = &MyVar1::total,
           .lastSlot = &MyVar1::Ntotal,
           .removers = {{"arrow_used_fun", {5}}, {"battery_used_fun", {7}}, {"keyfun", {4}},
                        {"potfun", {17}},        {"bugetfun", {36}},        {"lighterfun", {1}},
                        {"torchfun", {43}},      {"axefun", {45}},          {"knifefun", {2}},
                        {"soapfun", {49}},       {"letterfun", {44}},       {"cluefun", {52}},
                        {"platefun", {32}},      {"bananafun", {11}}}},
      .walkthroughVideo = settings::kWalkthroughVideos[0],
  };
  return level;
}

}  // namespace vel
