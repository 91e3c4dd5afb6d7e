// Level 3's close-ups in steps, by hub: the burner rig (hub 2), the saw and
// the four-step device (hub 3), the two clues and the heating (hub 4), the
// lever, pipe and knife close-ups (hub 5), the pump and the bookcase (hub 6),
// with the small views that show how far each got.
#include <string>

#include "content/behaviour_registry.h"
#include "levels/level3/my_var3.h"
#include "levels/level3/l3_stage_rows.h"
#include "levels/level3/level3_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar3;

void bindBurnerRig(BehaviourRegistry& registry) {
  bindSpotCloseup(
      registry, "L3BurnerRigCloseup",
      {use(1, V::pump_hitted, "s1", "mc", 4, 2), tap(2, V::open6, "s2", "mc1", 3),
       twoUse(usePlay(3, V::krosin_hitted, "s4", "mc2", 16, 4, 9), V::krosin_hitted, V::krosin1_hitted),
       tap(9, V::open8, "s5", "mc3", 10), tapPlay(10, V::open9, "s7", "mc4", 11, 14),
       twoUse(usePlay(14, V::fire_hitted, "s9", "mc5", 7, 15, 19), V::fire_hitted, V::fire1_hitted),
       usePlay(19, V::rrr_hitted, "s11", "mc6", 10, 20, 52), usePlay(52, V::gel_hitted, "end", "mc7", 13, 53, 100),
       takes(100, 3, {{.name = "pt1", .item = 17, .taken = &V::water_taken}})});
  bindFlagView(registry, "L3BurnerRigView",
               {{{&V::fire_hitted, 3}, {&V::rrr_hitted, 4}, {&V::gel_hitted, "end", {{"pt1", &V::water_taken}}}}});
}

void bindHub3(BehaviourRegistry& registry) {
  bindSpotCloseup(registry, "L3FourStepDeviceCloseup",
                  {use(1, V::needle_hitted, "s1", "mc", 27, 2), usePlay(2, V::wire_hitted, "s2", "mc1", 28, 3, 5),
                   use(5, V::battery_hitted, "s5", "mc2", 29, 6), usePlay(6, V::tab_hitted, "end", "mc3", 3, 7, 9),
                   takes(9, 6, {{.name = "pt1", .item = 30, .taken = &V::fit_taken}})});
  // Input comes back on the closing frame itself, which retires the spot and
  // discards the close-up with whatever it still holds: a tap on back earlier
  // would close it with the spot still live.
  bindSpotCloseup(registry, "L3SawCutCloseup", {useCloses(1, V::saw_hitted, "end", "mc", 36, 2, 7, 1), rest(8)});
  // The red lies in the scene once the rope is cut; taking it retires nothing.
  bindSpotCloseup(registry, "L3SawCutView",
                  {{.frame = 1, .flag = &V::saw_hitted, .skipTo = "end"},
                   {.frame = 3, .pickups = {{.name = "pt1", .item = 37, .taken = &V::red_taken, .marksCalled1 = true}}}});
}

void bindHub4(BehaviourRegistry& registry) {
  bindSpotCloseup(registry, "L3Bruss1ClueCloseup", {usePlay(1, V::bruss1_hitted, "end", "mc", 19, 2, 15), rest(15)});
  bindSpotCloseup(registry, "L3Seen3ClueCloseup",
                  {use(1, V::cotton_hitted, "s1", "mc", 24, 2), use(2, V::flower_hitted, "s2", "mc1", 23, 3),
                   usePlay(3, V::iron1_hitted, "end", "mc2", 40, 4, 8), tap(8, V::seen_3, "end1", "mc3", 9), rest(9)});
  bindSpotCloseup(registry, "L3HeatingCloseup",
                  {twoUse(usePlay(1, V::krosin1_hitted, "s2", "mc", 16, 2, 31), V::krosin1_hitted, V::krosin_hitted),
                   twoUse(usePlay(31, V::fire1_hitted, "s4", "mc1", 7, 32, 77), V::fire1_hitted, V::fire_hitted),
                   use(77, V::sets_hitted, "dd", "mc6", 34, 78), usePlay(78, V::steel_hitted, "end", "mc7", 33, 79, 84),
                   takes(84, 4, {{.name = "pt1", .item = 35, .taken = &V::hot_taken}})});
  bindFlagView(registry, "L3Bruss1ClueView", {{{&V::bruss1_hitted, "end"}}});
  bindFlagView(registry, "L3Seen3ClueView", {{{&V::cotton_hitted, 3}, {&V::flower_hitted, 4}}});
  bindFlagView(registry, "L3HeatingView",
               {{{&V::fire1_hitted, 3}, {&V::sets_hitted, "dd"}, {&V::steel_hitted, "end", {{"pt1", &V::hot_taken}}}}});
}

void bindHubs5And6(BehaviourRegistry& registry) {
  CloseupStage lever = tapPlay(2, V::open4, "end", "mc1", 2, 5);
  lever.retiresSpot = 5;  // at the tap, before its stretch
  bindSpotCloseup(registry, "L3LiverCloseup", {use(1, V::liver_hitted, "s1", "mc", 9, 2), lever, rest(5)});
  CloseupStage valve = tapPlay(3, V::open5, "end", "mc2", 4, 44);
  std::get<Tap>(valve.need).armedBy = &V::open4;  // the lever pulled in the slot beside it
  bindSpotCloseup(registry, "L3PipeCoolCloseup",
                  {use(1, V::pipe_hitted, "s1", "mc", 8, 2), use(2, V::non_hitted, "s2", "mc1", 5, 3), valve,
                   takes(44, 4, {{.name = "pt1", .item = 10, .taken = &V::cool_taken}})});
  bindSpotCloseup(registry, "L3NifeClueCloseup", {usePlay(1, V::nife_hitted, "end", "mc", 41, 2, 21), rest(21)});
  bindSpotCloseup(
      registry, "L3SrcBookCloseup",
      {takes(1, 4,
             {{.name = "pt1", .item = 21, .taken = &V::src1_taken, .kind = TakenCounted{.count = &V::srcCount}},
              {.name = "pt2", .item = 21, .taken = &V::src2_taken, .kind = TakenCounted{.count = &V::srcCount}},
              {.name = "pt3", .item = 22, .taken = &V::book_taken}})});
  bindSpotCloseup(
      registry, "L3PumpCloseup",
      {tapPlay(1, V::open1, "end", "mc", 2, 4), takes(4, 1, {{.name = "pt1", .item = 4, .taken = &V::pump_taken}})});

  bindFlagView(registry, "L3LiverView", {{{&V::liver_hitted, "s1"}, {&V::open4, "end"}}});
  bindFlagView(registry, "L3PipeCoolView",
               {{{&V::pipe_hitted, "s1"}, {&V::non_hitted, "s2"}, {&V::open5, "s3", {{"pt1", &V::cool_taken}}}}});
  bindFlagView(registry, "L3NifeClueView", {{{&V::nife_hitted, "end"}}});
  bindFlagView(registry, "L3SrcBookView", {{{nullptr, 1, {{"pt3", &V::book_taken}}}}});
  bindFlagView(registry, "L3PumpView", {{{&V::open1, "end", {{"pt1", &V::pump_taken}}}}});
}

}  // namespace

void registerL3StepCloseups(BehaviourRegistry& registry) {
  bindBurnerRig(registry);
  bindHub3(registry);
  bindHub4(registry);
  bindHubs5And6(registry);
}

}  // namespace vel
