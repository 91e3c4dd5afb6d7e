// Hub 3's spot m4, the bowl and candle table: a holder of two stages (the
// long first one gives the red bowl, the wood stage gives wood1) and the two
// state clips that show its progress on the spot's small picture.
#include "levels/level1/l1_bowl_candle.h"

#include "content/behaviour_registry.h"
#include "engine/inventory/inventory.h"
#include "engine/state/my_var1.h"
#include "levels/level1/level1_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {

ProgressView::ProgressView(std::shared_ptr<const Timeline> timeline, std::vector<ProgressFrame> frames)
    : Clip(std::move(timeline)), frames_(std::move(frames)) {
  for (std::size_t row = 0; row < frames_.size(); ++row) addFrameScript(frames_[row].frame, [this, row] { enter(row); });
}

void ProgressView::enter(std::size_t row) {
  stop();
  const ProgressFrame& shown = frames_[row];
  if (shown.passedBy && *shown.passedBy && row + 1 < frames_.size()) {
    gotoAndStop(frames_[row + 1].frame);
    return;
  }
  for (const ProgressPart& part : shown.parts) {
    if (DisplayObject* p = child(part.name)) {
      p->visible = (!part.shownBy || *part.shownBy) && !(part.hiddenBy && *part.hiddenBy);
    }
  }
}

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

// Frame 1 the first stage; frames 2 (right after the red bowl's take) and 3
// (every later opening) the wood stage.
void bindHolder(BehaviourRegistry& registry) {
  const ViewTable table{.done = &V::redbowl_taken, .doneFrame = 3};
  registry
      .bind("L1BowlCandleSpotHolder",
            [table](std::shared_ptr<const Timeline> timeline) -> std::shared_ptr<Clip> {
              return std::make_shared<SpotView>(std::move(timeline), table);
            })
      .childrenOn(1, {"stage"})
      .childrenOn(2, {"stage"})
      .childrenOn(3, {"stage"});
}

std::vector<ProgressFrame> bowlCandleView() {
  return {
      {.frame = 1, .passedBy = &V::bowl_hit},
      {.frame = 2,
       .passedBy = &V::candle_hit,
       .parts = {{"d1", &V::candle1_hit}, {"d2", &V::candle2_hit}}},
      {.frame = 3, .passedBy = &V::redbowl_taken},
      {.frame = 4, .parts = {{"wood1", &V::wood_hit, &V::wood1_taken}}},
  };
}

void bindProgressView(BehaviourRegistry& registry, const std::string& symbol, std::vector<ProgressFrame> frames) {
  std::vector<std::pair<int, std::vector<std::string>>> needs;
  for (const ProgressFrame& f : frames) {
    std::vector<std::string> names;
    for (const ProgressPart& part : f.parts) names.push_back(part.name);
    if (!names.empty()) needs.emplace_back(f.frame, names);
  }
  auto binding = registry.bind(symbol, [frames = std::move(frames)](std::shared_ptr<const Timeline> timeline)
                                           -> std::shared_ptr<Clip> {
    return std::make_shared<ProgressView>(std::move(timeline), frames);
  });
  for (const auto& [frame, names] : needs) binding.childrenOn(frame, names);
}

}  // namespace

void registerL1BowlCandle(BehaviourRegistry& registry) {
  bindHolder(registry);
  bindSpotCloseup(registry, "L1BowlCandleSpotCloseup", bowlCandleStage());
  bindSpotCloseup(registry, "L1WoodStageCloseup", woodStage());
  bindProgressView(registry, "L1BowlCandleSpotView", bowlCandleView());
  // The flame's frame 3 once the lighters have lit it.
  bindSpotView(registry, "L1LighterFlameView", {.done = &V::lighter_hit, .doneFrame = 3});
}

}  // namespace vel
