// Hub 3's spot m4, the bowl and candle table: a holder of two stages (the
// long first one gives the red bowl, the wood stage gives wood1) and the two
// state clips that show its progress on the spot's small picture.
#include "content/behaviour_registry.h"
#include "engine/inventory/inventory.h"
#include "levels/level1/my_var1.h"
#include "levels/level1/level1_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {

namespace {

using V = MyVar1;

// The first stage: cover, funnel, oil, two taps, lighters, bowl, two candles, then the red bowl.
CloseupStages bowlCandleStage() {
  return {
      {.frame = 1, .flag = &V::open1, .control = "cc", .fade = FadeStep{}, .next = 2},
      {.frame = 2, .flag = &V::founal_hit, .control = "w2", .item = 21, .fade = FadeStep{}, .next = 3},
      // One of the oil's two uses: the spoon stage of m3 has the other.
      {.frame = 3,
       .flag = &V::oil2_hit,
       .control = "w3",
       .item = 33,
       .places = {&V::oil1_hit, &V::oil2_hit},
       .stretch = PlayedStretch{.from = 4, .last = 39},
       .next = 40},
      {.frame = 40, .flag = &V::open2, .control = "mm", .next = 41},
      {.frame = 41, .flag = &V::open3, .control = "mm1", .stretch = PlayedStretch{.from = 42, .last = 61}, .next = 62},
      {.frame = 62,
       .flag = &V::lighter_hit,
       .control = "tt",
       .item = 38,
       .stretch = PlayedStretch{.from = 63, .last = 75},
       .next = 76},
      {.frame = 76, .flag = &V::bowl_hit, .control = "ss", .item = 22, .fade = FadeStep{}, .next = 77},
      {.frame = 77,
       .flag = &V::candle_hit,
       .control = "pp",
       .item = 5,
       .counted = CountedUse{.count = &V::IconCount,
                             .places = {&V::candle1_hit, &V::candle2_hit},
                             .refresh = &Inventory::icon_hitted_text,
                             .remover = "arrow_used_fun"},
       .stretch = PlayedStretch{.from = 78, .last = 90},
       .next = 91},
      // Taking it shows the holder's wood stage without closing the spot.
      {.frame = 91,
       .pickups = {{.name = "redbowl", .item = 39, .taken = &V::redbowl_taken, .advanceParentTo = 2}}},
  };
}

CloseupStages woodStage() {
  return {
      {.frame = 1,
       .flag = &V::wood_hit,
       .control = "ii",
       .item = 40,
       .stretch = PlayedStretch{.from = 2, .last = 6},
       .next = 7},
      {.frame = 7, .pickups = {{.name = "wood1", .item = 41, .taken = &V::wood1_taken}}},
  };
}

// The first stage, then the wood stage: right after the red bowl's take
// ("wood") and at every later opening ("later").
void bindHolder(BehaviourRegistry& registry) {
  registry.bindWith<SpotView>("L1BowlCandleSpotHolder", ViewTable{.done = &V::redbowl_taken, .doneFrame = "later"})
      .childrenOn(std::string("bowl"), {"stage"})
      .childrenOn(std::string("wood"), {"stage"})
      .childrenOn(std::string("later"), {"stage"});
}

// The spot's small picture: the bowl, then the two candles, then the lit
// bowl, then the wood stage with wood1 until it is taken.
FlagViewTable bowlCandleView() {
  return {.frames = {
              {.flag = &V::bowl_hit,
               .frame = "bowl",
               .parts = {{.name = "d1", .shownBy = &V::candle1_hit}, {.name = "d2", .shownBy = &V::candle2_hit}}},
              {.flag = &V::candle_hit, .frame = "lit"},
              {.flag = &V::redbowl_taken,
               .frame = "wood",
               .parts = {{.name = "wood1", .hiddenBy = &V::wood1_taken, .shownBy = &V::wood_hit}}},
          }};
}

}  // namespace

void registerL1BowlCandle(BehaviourRegistry& registry) {
  bindHolder(registry);
  bindSpotCloseup(registry, "L1BowlCandleSpotCloseup", bowlCandleStage());
  bindSpotCloseup(registry, "L1WoodStageCloseup", woodStage());
  bindFlagView(registry, "L1BowlCandleSpotView", bowlCandleView());
  // The flame once the lighters have lit it.
  bindSpotView(registry, "L1LighterFlameView", {.done = &V::lighter_hit, .doneFrame = "flame"});
}

}  // namespace vel
