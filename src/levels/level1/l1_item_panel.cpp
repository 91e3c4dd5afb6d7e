// Level 1's item close-up panel: one frame per examinable item, most of them a
// small staged close-up in which other items are used on the examined one; its
// prize takes the examined item out of the bar as it flies in.
#include "content/item_list.h"
#include "levels/level1/my_var1.h"
#include "levels/level1/l1_item_panel.h"
#include "levels/level1/level1_behaviours.h"
#include "props/item_panel.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar1;

// A prize that turns the examined item into itself.
PickupRow prize(const char* name, int item, bool* taken, const char* remover) {
  return {.name = name, .item = item, .taken = taken, .kind = TakenOnce{.remover = remover}};
}

PickupRow battery(const char* name, bool* taken) {
  return {.name = name,
          .item = 7,
          .taken = taken,
          .kind = TakenCounted{.count = &V::IconCount1,
                               .showCount = CountText{1},
                               .group = {&V::battery1_taken, &V::battery2_taken},
                               .groupRemover = "potfun"}};
}

// Each content on the panel frame of the item it shows, as the item list gives it.
std::vector<PanelContent> contents(const ItemList& items) {
  auto frame = [&items](int item) { return items.panelFrame(item); };
  return {
      {frame(4),
       "L1ItemPiece1Closeup",
       {{.frame = "gap",
         .flag = &V::keypiece_hit,
         .need = ItemUse{.control = "w1", .item = 20},
         .move = FadeStep{.next = "bow"}},
        {.frame = "bow",
         .flag = &V::woodstick_hit,
         .need = ItemUse{.control = "w2", .item = 41},
         .move = Stretch{.from = "binding", .next = "a3"}},
        {.frame = "a3", .pickups = {prize("key1", 6, &V::key1_taken, "keyfun")}}}},
      {frame(52), "L1ItemClueCloseup", fadesOpen(&V::click3, "w1", 0, PanelFade{"flour"})},
      {frame(17), "L1ItemObj3Closeup",
       fadesOpen(&V::click4, "w1", 0, PanelFade{"lock", {{"mm", 1.0}, {"ss", 0.0}}},
                 {battery("battery1", &V::battery1_taken), battery("battery2", &V::battery2_taken)})},
      {frame(32), "L1ItemPowderCloseup", playsOpen(&V::spary_hit, "ii", 19, "a3")},
      {frame(36), "L1ItemBugetCloseup",
       playsOpen(&V::scarb_hit, "ii", 46, "a3", {prize("scarb1", 51, &V::scarb1_taken, "bugetfun")})},
      {frame(44),
       "L1ItemLetterCloseup",
       {{.frame = "seal",
         .flag = &V::redbowl_hit,
         .need = ItemUse{.control = "ii", .item = 39},
         .move = Stretch{.from = "dripping", .next = "a3"}},
        // The stamp plays with input on.
        {.frame = "a3",
         .flag = &V::stamp_hit,
         .need = ItemUse{.control = "w2", .item = 50},
         .move = Stretch{.from = "a4", .next = "a5", .input = InputStaysOn{}}},
        {.frame = "a5", .flag = &V::stampopen, .need = Tap{.control = "cc"}, .move = StopOn{"a6"}},
        {.frame = "a6"}}},
      {frame(1), "L1ItemLighterCloseup",
       playsOpen(&V::lighterclick, "ii", 0, "a3", {prize("lighters", 38, &V::lighters_taken, "lighterfun")})},
      {frame(43),
       "L1ItemLightCloseup",
       {{.frame = "cap", .flag = &V::tor, .need = Tap{.control = "cc"}, .move = StopOn{"empty"}},
        {.frame = "empty",
         .flag = &V::battery_hit,
         .need = CountedUse{.control = "pp",
                            .item = 7,
                            .count = &V::IconCount1,
                            .places = {V::battery1_hit, V::battery2_hit},
                            .eachUse = CountText{1},
                            .atZero = "battery_used_fun"},
         .move = StopOn{"lit"}},
        {.frame = "lit", .pickups = {prize("torch1", 48, &V::torch1_taken, "torchfun")}}}},
      {frame(45), "L1ItemAxeCloseup",
       fadesOpen(&V::blade_hit, "w1", 26, PanelFade{}, {prize("axeblade", 42, &V::axeblade_taken, "axefun")})},
      {frame(2), "L1ItemObj1Closeup",
       fadesOpen(&V::handle_hit, "w1", 24, PanelFade{}, {prize("knifes", 47, &V::knifes1_taken, "knifefun")})},
      {frame(49), "L1ItemSoapboxCloseup",
       playsOpen(&V::soapclick, "ii", 0, "a3", {prize("soaps", 35, &V::soaps_taken, "soapfun")})},
  };
}

// The banana's frame holds art only; showing it is what the dials' hint needs.
constexpr int kBanana = 11;

}  // namespace

void registerL1ItemPanel(BehaviourRegistry& registry, const ItemList& items) {
  bindItemPanel(registry, "L1ItemCloseupPanel", {.setOnShow = {{items.panelFrame(kBanana), &V::hint2}}},
                contents(items));
}

}  // namespace vel
