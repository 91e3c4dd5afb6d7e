// Level 3's item close-up panel: one frame per examinable item, each with its
// content beside the dismiss clip. Most contents are a short chain of taps
// (sometimes an item used on them) ending in a product that takes the place
// of the examined item in the bar.
#include <map>
#include <string>
#include <vector>

#include "content/behaviour_registry.h"
#include "engine/state/my_var3.h"
#include "levels/level3/l3_item_panel.h"
#include "levels/level3/l3_twelve_point_sequence.h"
#include "levels/level3/level3_behaviours.h"
#include "props/item_panel.h"

namespace vel {
namespace {

using V = MyVar3;

// One row of the panel. `panelFrame` counts on the panel's own timeline, while the frames in
// `stages` and `product` count on the content's timeline.
struct PanelContent {
  int panelFrame;
  const char* symbol;
  CloseupStages stages;
  L3PanelProduct product;
};

// The frames of a row must chain: a stretch ends one frame before `next`, `next` is the following
// stage's frame, and the last `next` is the product's frame. In the matchbox row the stretch
// covers 2 to 27, `next` is 28, and the product {28, 7, ..., 6} waits on 28, giving item 7 in
// place of item 6.
std::vector<PanelContent> contents() {
  return {
      {2, "L3MatchboxPanel",
       {{.frame = 1, .flag = &V::open2, .control = "mc", .stretch = PlayedStretch{2, 27}, .next = 28}},
       {28, 7, &V::matchstick_taken, 6}},
      {3, "L3LiqPanel",
       {{.frame = 1, .flag = &V::open7, .control = "mc", .stretch = PlayedStretch{2, 4}, .next = 5}},
       {5, 13, &V::gel_taken, 12}},
      {4, "L3WaterPanel",
       {{.frame = 1, .flag = &V::oil_hitted, .control = "mc", .item = 18, .stretch = PlayedStretch{2, 12}, .next = 13}},
       {13, 19, &V::bruss1_taken, 17}},
      {5, "L3BookPanel",
       {{.frame = 1, .flag = &V::open10, .control = "mc", .stretch = PlayedStretch{2, 6}, .next = 7},
        {.frame = 7, .flag = &V::open11, .control = "mc1", .stretch = PlayedStretch{8, 12}, .next = 13},
        {.frame = 13, .flag = &V::open12, .control = "mc2", .stretch = PlayedStretch{14, 18}, .next = 19},
        {.frame = 19, .flag = &V::open13, .control = "mc3", .stretch = PlayedStretch{20, 23}, .next = 24}},
       {24, 23, &V::flower_taken, 22}},
      {7, "L3IronPanel",
       {{.frame = 1, .flag = &V::open18, .control = "mc", .next = 2},
        {.frame = 2, .flag = &V::blue1_hitted, .control = "mc1", .item = 35, .stretch = PlayedStretch{3, 5}, .next = 6},
        {.frame = 6, .flag = &V::open19, .control = "mc2", .next = 7}},
       {7, 40, &V::iron1_taken, 39}},
      {10, "L3TorchPanel",
       {{.frame = 1, .flag = &V::open15, .control = "mc", .next = 2},
        {.frame = 2, .flag = &V::open16, .control = "mc1", .next = 3}},
       {3, 29, &V::battery_taken, 11}},
  };
}

void bindContent(BehaviourRegistry& registry, const PanelContent& c) {
  // Grouped by frame, so that names sharing a frame are declared in one call. The torch row gives
  // 1: mc, 2: mc1, 3: pt1.
  std::map<int, std::vector<std::string>> needs;
  for (const CloseupStage& stage : c.stages) needs[stage.frame].push_back(stage.control);
  needs[c.product.frame].push_back("pt1");
  // The stages and product are captured by value because `c` refers to an element of a temporary
  // list that is gone once registration ends. The lambda passes copies on, so it can build more
  // than one clip.
  auto binding = registry.bind(c.symbol, [stages = c.stages, product = c.product](std::shared_ptr<const Timeline> timeline)
                                             -> std::shared_ptr<Clip> {
    return std::make_shared<L3PanelContent>(std::move(timeline), stages, product);
  });
  for (const auto& [frame, names] : needs) binding.childrenOn(frame, names);
  binding.labels({"end"});
}

// A content frame of the panel with no row in contents(), so it is listed by hand.
constexpr int kMapFrame = 6;

}  // namespace

void registerL3ItemPanel(BehaviourRegistry& registry) {
  // The list starts with the map's frame and the rows follow in table order, giving 6, 2, 3, 4, 5,
  // 7, 10; it is not sorted.
  PanelTable panel{.contentFrames = {kMapFrame}};
  for (const PanelContent& c : contents()) {
    panel.contentFrames.push_back(c.panelFrame);
    bindContent(registry, c);
  }
  std::vector<std::string> points;
  // Point names count from 1, so the loop includes kPoints itself.
  for (int k = 1; k <= L3TwelvePointSequence::kPoints; ++k) points.push_back("m" + std::to_string(k));
  registry.bind<L3TwelvePointSequence>("L3TwelvePointSequence")
      .children({"mc"})
      .childrenOn(L3TwelvePointSequence::kPointsFrame, points)
      .labels({"end"});
  // The family's binding asks for a close button, which this panel lacks:
  // its dismiss clip stands beside each content instead.
  const std::vector<int> frames = panel.contentFrames;
  // The lambda copies `panel` here, so the frame list must be complete by this point; a frame
  // added later would not reach the panels it builds.
  auto binding = registry.bind("L3ItemPanel", [panel](std::shared_ptr<const Timeline> timeline) -> std::shared_ptr<Clip> {
    return std::make_shared<ItemPanel>(std::move(timeline), panel);
  });
  // Every content frame, the map's included, must hold both the content and the dismiss clip.
  for (int frame : frames) binding.childrenOn(frame, {ItemPanel::kContent, "dismiss"});
  registry.bind<L3PanelDismissClip>("L3PanelDismissClip");
}

}  // namespace vel
