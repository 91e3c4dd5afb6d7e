// Level 3's item close-up panel: one frame per examinable item, each with its
// content beside the dismiss clip; the panel never moves and has no close
// button. Most contents are a short chain of taps (sometimes an item used on
// them) ending in a product that takes the place of the examined item in the
// bar and puts the panel away.
#include <string>
#include <vector>

#include "content/behaviour_registry.h"
#include "content/item_list.h"
#include "levels/level3/my_var3.h"
#include "levels/level3/l3_twelve_point_sequence.h"
#include "levels/level3/level3_behaviours.h"
#include "props/item_panel.h"

namespace vel {
namespace {

using V = MyVar3;

constexpr int kMap = 38;  // its content is a puzzle of its own, bound below

// The product `pt1`, taken on a press, in the place of the examined item.
PickupRow product(int item, bool* taken, int examined) {
  return {.name = "pt1", .item = item, .taken = taken, .kind = PanelProduct{examined}, .marksCalled1 = true};
}

// Each content on the panel frame of the item it shows (the product's
// `examined`), as the item list gives it.
std::vector<PanelContent> contents(const ItemList& items) {
  auto frame = [&items](int item) { return items.panelFrame(item); };
  return {
      {frame(6), "L3MatchboxPanel", playsOpen(&V::open2, "mc", 0, "end", {product(7, &V::matchstick_taken, 6)})},
      {frame(12), "L3LiqPanel", playsOpen(&V::open7, "mc", 0, "end", {product(13, &V::gel_taken, 12)})},
      {frame(17), "L3WaterPanel", playsOpen(&V::oil_hitted, "mc", 18, "end", {product(19, &V::bruss1_taken, 17)})},
      {frame(22),
       "L3BookPanel",
       {{.frame = "shut",
         .flag = &V::open10,
         .need = Tap{.control = "mc"},
         .move = Stretch{.from = "opening", .next = "s1"}},
        {.frame = "s1", .flag = &V::open11, .need = Tap{.control = "mc1"}, .move = Stretch{.from = "s2", .next = "s3"}},
        {.frame = "s3", .flag = &V::open12, .need = Tap{.control = "mc2"}, .move = Stretch{.from = "s4", .next = "s5"}},
        {.frame = "s5",
         .flag = &V::open13,
         .need = Tap{.control = "mc3"},
         .move = Stretch{.from = "s6", .next = "end"}},
        {.frame = "end", .pickups = {product(23, &V::flower_taken, 22)}}}},
      {frame(39),
       "L3IronPanel",
       {{.frame = "shut", .flag = &V::open18, .need = Tap{.control = "mc"}, .move = StopOn{"s1"}},
        {.frame = "s1",
         .flag = &V::blue1_hitted,
         .need = ItemUse{.control = "mc1", .item = 35},
         .move = Stretch{.from = "heating", .next = "s2"}},
        {.frame = "s2", .flag = &V::open19, .need = Tap{.control = "mc2"}, .move = StopOn{"end"}},
        {.frame = "end", .pickups = {product(40, &V::iron1_taken, 39)}}}},
      {frame(11),
       "L3TorchPanel",
       {{.frame = "shut", .flag = &V::open15, .need = Tap{.control = "mc"}, .move = StopOn{"s1"}},
        {.frame = "s1", .flag = &V::open16, .need = Tap{.control = "mc1"}, .move = StopOn{"end"}},
        {.frame = "end", .pickups = {product(29, &V::battery_taken, 11)}}}},
  };
}

}  // namespace

void registerL3ItemPanel(BehaviourRegistry& registry, const ItemList& items) {
  bindItemPanel(registry, "L3ItemPanel",
                {.contentFrames = {items.panelFrame(kMap)},
                 .closeButton = PanelCloseButton::None,
                 .dismissSymbol = "L3PanelDismissClip"},
                contents(items));
  std::vector<std::string> points;
  for (int k = 1; k <= L3TwelvePointSequence::kPoints; ++k) points.push_back("m" + std::to_string(k));
  registry.bind<L3TwelvePointSequence>("L3TwelvePointSequence")
      .children({"mc"})
      .childrenOn(L3TwelvePointSequence::kPointsLabel, points)
      .labels({L3TwelvePointSequence::kCoverLabel, L3TwelvePointSequence::kSolvingLabel,
               L3TwelvePointSequence::kSolvedLabel, "end"});
}

}  // namespace vel
