// Hub 3's spot m4, the bowl and candle table: a holder of two stages (the
// long first one gives the red bowl, the wood stage gives wood1) and the two
// state clips that show its progress on the spot's small picture.
#include "content/behaviour_registry.h"
#include "levels/level1/level1_behaviours.h"
#include "levels/level1/my_var1.h"
#include "props/prop_behaviours.h"

namespace vel {

namespace {

using V = MyVar1;

// The first stage: cover, funnel, oil, two taps, lighters, bowl, two candles, then the red bowl.
CloseupStages bowlCandleStage() {
  return {
      {.frame = "cover", .flag = &V::open1, .need = Tap{.control = "cc"}, .move = FadeStep{.next = "funnel"}},
      {.frame = "funnel",
       .flag = &V::founal_hit,
       .need = ItemUse{.control = "w2", .item = 21},
       .move = FadeStep{.next = "oil"}},
      // One of the oil's two uses: the spoon stage of m3 has the other.
      {.frame = "oil",
       .flag = &V::oil2_hit,
       .need = ItemUse{.control = "w3", .item = 33, .places = {&V::oil1_hit, &V::oil2_hit}},
       .move = Stretch{.from = "oiling", .next = "a3"}},
      {.frame = "a3", .flag = &V::open2, .need = Tap{.control = "mm"}, .move = StopOn{"a5"}},
      {.frame = "a5", .flag = &V::open3, .need = Tap{.control = "mm1"}, .move = Stretch{.from = "a6", .next = "a7"}},
      {.frame = "a7",
       .flag = &V::lighter_hit,
       .need = ItemUse{.control = "tt", .item = 38},
       .move = Stretch{.from = "a8", .next = "a9"}},
      {.frame = "a9",
       .flag = &V::bowl_hit,
       .need = ItemUse{.control = "ss", .item = 22},
       .move = FadeStep{.next = "a10"}},
      {.frame = "a10",
       .flag = &V::candle_hit,
       .need = CountedUse{.control = "pp",
                          .item = 5,
                          .count = &V::IconCount,
                          .places = {V::candle1_hit, V::candle2_hit},
                          .eachUse = CountText{0},
                          .atZero = "arrow_used_fun"},
       .move = Stretch{.from = "a11", .next = "a12"}},
      // Taking it shows the holder's wood stage without closing the spot.
      {.frame = "a12",
       .pickups =
           {{.name = "redbowl", .item = 39, .taken = &V::redbowl_taken, .kind = TakenOnce{.advanceParentTo = "wood"}}}},
  };
}

CloseupStages woodStage() {
  return {
      {.frame = "hollow",
       .flag = &V::wood_hit,
       .need = ItemUse{.control = "ii", .item = 40},
       .move = Stretch{.from = "splitting", .next = "a3"}},
      {.frame = "a3", .pickups = {{.name = "wood1", .item = 41, .taken = &V::wood1_taken}}},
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
