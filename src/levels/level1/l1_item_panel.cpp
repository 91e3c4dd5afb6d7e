// Level 1's item close-up panel: one frame per examinable item, most of them a
// small staged close-up in which other items are used on the examined one; its
// prize takes the examined item out of the bar as it flies in.
#include "engine/inventory/inventory.h"
#include "engine/state/my_var1.h"
#include "levels/level1/l1_item_panel.h"
#include "levels/level1/level1_behaviours.h"
#include "props/item_panel.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar1;

struct PanelContent {
  int frame;
  const char* symbol;
  CloseupStages stages;
};

// A prize that turns the examined item into itself.
PickupRow prize(const char* name, int item, bool* taken, const char* remover) {
  return {.name = name, .item = item, .taken = taken, .remover = remover};
}

PickupRow battery(const char* name, bool* taken) {
  return {.name = name,
          .item = 7,
          .taken = taken,
          .count = &V::IconCount1,
          .showCount = &Inventory::icon_text1,
          .group = {&V::battery1_taken, &V::battery2_taken},
          .groupRemover = "potfun"};
}

std::vector<PanelContent> contents() {
  return {
      {2,
       "L1ItemPiece1Closeup",
       {{.frame = 1, .flag = &V::keypiece_hit, .control = "w1", .item = 20, .fade = FadeStep{}, .next = 2},
        {.frame = 2,
         .flag = &V::woodstick_hit,
         .control = "w2",
         .item = 41,
         .stretch = PlayedStretch{.from = 3, .last = 19},
         .next = 20},
        {.frame = 20, .pickups = {prize("key1", 6, &V::key1_taken, "keyfun")}}}},
      {3,
       "L1ItemClueCloseup",
       {{.frame = 1, .flag = &V::click3, .control = "w1", .fade = FadeStep{"flour"}, .next = 2}, {.frame = 2}}},
      {4,
       "L1ItemObj3Closeup",
       {{.frame = 1,
         .flag = &V::click4,
         .control = "w1",
         .fade = FadeStep{"lock", {{"mm", 1.0}, {"ss", 0.0}}},
         .next = 2},
        {.frame = 2,
         .pickups = {battery("battery1", &V::battery1_taken), battery("battery2", &V::battery2_taken)}}}},
      {6,
       "L1ItemPowderCloseup",
       {{.frame = 1,
         .flag = &V::spary_hit,
         .control = "ii",
         .item = 19,
         .stretch = PlayedStretch{.from = 2, .last = 11},
         .next = 12},
        {.frame = 12}}},
      {7,
       "L1ItemBugetCloseup",
       {{.frame = 1,
         .flag = &V::scarb_hit,
         .control = "ii",
         .item = 46,
         .stretch = PlayedStretch{.from = 2, .last = 10},
         .next = 11},
        {.frame = 11, .pickups = {prize("scarb1", 51, &V::scarb1_taken, "bugetfun")}}}},
      {8,
       "L1ItemLetterCloseup",
       {{.frame = 1,
         .flag = &V::redbowl_hit,
         .control = "ii",
         .item = 39,
         .stretch = PlayedStretch{.from = 2, .last = 5},
         .next = 6},
        // The stamp plays with input on.
        {.frame = 6,
         .flag = &V::stamp_hit,
         .control = "w2",
         .item = 50,
         .stretch = PlayedStretch{.from = 7, .last = 10, .blocksInput = false},
         .next = 11},
        {.frame = 11, .flag = &V::stampopen, .control = "cc", .next = 12},
        {.frame = 12}}},
      {9,
       "L1ItemLighterCloseup",
       {{.frame = 1,
         .flag = &V::lighterclick,
         .control = "ii",
         .stretch = PlayedStretch{.from = 2, .last = 10},
         .next = 11},
        {.frame = 11, .pickups = {prize("lighters", 38, &V::lighters_taken, "lighterfun")}}}},
      {10,
       "L1ItemLightCloseup",
       {{.frame = 1, .flag = &V::tor, .control = "cc", .next = 2},
        {.frame = 2,
         .flag = &V::battery_hit,
         .control = "pp",
         .item = 7,
         .counted = CountedUse{.count = &V::IconCount1,
                               .places = {&V::battery1_hit, &V::battery2_hit},
                               .refresh = &Inventory::icon_hitted_text1,
                               .remover = "battery_used_fun"},
         .next = 3},
        {.frame = 3, .pickups = {prize("torch1", 48, &V::torch1_taken, "torchfun")}}}},
      {11,
       "L1ItemAxeCloseup",
       {{.frame = 1, .flag = &V::blade_hit, .control = "w1", .item = 26, .fade = FadeStep{}, .next = 2},
        {.frame = 2, .pickups = {prize("axeblade", 42, &V::axeblade_taken, "axefun")}}}},
      {12,
       "L1ItemObj1Closeup",
       {{.frame = 1, .flag = &V::handle_hit, .control = "w1", .item = 24, .fade = FadeStep{}, .next = 2},
        {.frame = 2, .pickups = {prize("knifes", 47, &V::knifes1_taken, "knifefun")}}}},
      {13,
       "L1ItemSoapboxCloseup",
       {{.frame = 1,
         .flag = &V::soapclick,
         .control = "ii",
         .stretch = PlayedStretch{.from = 2, .last = 5},
         .next = 6},
        {.frame = 6, .pickups = {prize("soaps", 35, &V::soaps_taken, "soapfun")}}}},
  };
}

// The banana's frame holds art only; showing it is what the dials' hint needs.
constexpr int kBananaFrame = 5;

}  // namespace

void registerL1ItemPanel(BehaviourRegistry& registry) {
  PanelTable panel{.setOnShow = {{kBananaFrame, &V::hint2}}};
  for (PanelContent& c : contents()) {
    panel.contentFrames.push_back(c.frame);
    bindSpotCloseup(registry, c.symbol, std::move(c.stages));
  }
  bindItemPanel(registry, "L1ItemCloseupPanel", std::move(panel));
}

}  // namespace vel
