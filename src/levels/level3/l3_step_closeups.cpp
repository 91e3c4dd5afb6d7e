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
      {use("bare", V::pump_hitted, "mc", 4, "s1"), tap("s1", V::open6, "mc1", "s2"),
       twoUse(usePlay("s2", V::krosin_hitted, "mc2", 16, "s3", "s4"), V::krosin_hitted, V::krosin1_hitted),
       tap("s4", V::open8, "mc3", "s5"), tapPlay("s5", V::open9, "mc4", "s6", "s7"),
       twoUse(usePlay("s7", V::fire_hitted, "mc5", 7, "s8", "s9"), V::fire_hitted, V::fire1_hitted),
       usePlay("s9", V::rrr_hitted, "mc6", 10, "s10", "s11"),
       usePlay("s11", V::gel_hitted, "mc7", 13, "s12", "end"),
       takes("end", 3, {{.name = "pt1", .item = 17, .taken = &V::water_taken}})});
  bindFlagView(registry, "L3BurnerRigView",
               {{{&V::fire_hitted, "s9"},
                 {&V::rrr_hitted, "s11"},
                 {&V::gel_hitted, "end", {{"pt1", &V::water_taken}}}}});
}

void bindHub3(BehaviourRegistry& registry) {
  bindSpotCloseup(registry, "L3FourStepDeviceCloseup",
                  {use("bare", V::needle_hitted, "mc", 27, "s1"),
                   usePlay("s1", V::wire_hitted, "mc1", 28, "wiring", "s2"),
                   use("s2", V::battery_hitted, "mc2", 29, "s5"),
                   usePlay("s5", V::tab_hitted, "mc3", 3, "s6", "end"),
                   takes("end", 6, {{.name = "pt1", .item = 30, .taken = &V::fit_taken}})});
  // Input comes back on the closing frame itself, which retires the spot and
  // discards the close-up with whatever it still holds: a tap on back earlier
  // would close it with the spot still live.
  bindSpotCloseup(registry, "L3SawCutCloseup",
                  {useCloses("rope", V::saw_hitted, "end", "mc", 36, "sawing", "cut", 1), rest("end")});
  // The red lies in the scene once the rope is cut; taking it retires nothing.
  bindSpotCloseup(registry, "L3SawCutView",
                  {{.frame = "rope", .flag = &V::saw_hitted, .skipTo = "end"},
                   {.frame = "end",
                    .pickups = {{.name = "pt1", .item = 37, .taken = &V::red_taken, .marksCalled1 = true}}}});
}

void bindHub4(BehaviourRegistry& registry) {
  bindSpotCloseup(registry, "L3Bruss1ClueCloseup",
                  {usePlay("dusty", V::bruss1_hitted, "mc", 19, "brushing", "end"), rest("end")});
  bindSpotCloseup(registry, "L3Seen3ClueCloseup",
                  {use("blank", V::cotton_hitted, "mc", 24, "s1"), use("s1", V::flower_hitted, "mc1", 23, "s2"),
                   usePlay("s2", V::iron1_hitted, "mc2", 40, "gg", "end"),
                   tap("end", V::seen_3, "mc3", "end1"), rest("end1")});
  bindSpotCloseup(
      registry, "L3HeatingCloseup",
      {twoUse(usePlay("cold", V::krosin1_hitted, "mc", 16, "s1", "s2"), V::krosin1_hitted, V::krosin_hitted),
       twoUse(usePlay("s2", V::fire1_hitted, "mc1", 7, "s3", "s4"), V::fire1_hitted, V::fire_hitted),
       use("s4", V::sets_hitted, "mc6", 34, "dd"), usePlay("dd", V::steel_hitted, "mc7", 33, "ds", "end"),
       takes("end", 4, {{.name = "pt1", .item = 35, .taken = &V::hot_taken}})});
  bindFlagView(registry, "L3Bruss1ClueView", {{{&V::bruss1_hitted, "end"}}});
  bindFlagView(registry, "L3Seen3ClueView", {{{&V::cotton_hitted, "s1"}, {&V::flower_hitted, "s2"}}});
  bindFlagView(registry, "L3HeatingView",
               {{{&V::fire1_hitted, "s4"},
                 {&V::sets_hitted, "dd"},
                 {&V::steel_hitted, "end", {{"pt1", &V::hot_taken}}}}});
}

void bindHubs5And6(BehaviourRegistry& registry) {
  // The lever plays from its own frame.
  CloseupStage lever = tapPlay("s1", V::open4, "mc1", "s1", "end");
  lever.retiresSpot = 5;  // at the tap, before its stretch
  bindSpotCloseup(registry, "L3LiverCloseup", {use("empty", V::liver_hitted, "mc", 9, "s1"), lever, rest("end")});
  CloseupStage valve = tapPlay("s2", V::open5, "mc2", "d1", "end");
  std::get<Tap>(valve.need).armedBy = &V::open4;  // the lever pulled in the slot beside it
  bindSpotCloseup(registry, "L3PipeCoolCloseup",
                  {use("empty", V::pipe_hitted, "mc", 8, "s1"), use("s1", V::non_hitted, "mc1", 5, "s2"), valve,
                   takes("end", 4, {{.name = "pt1", .item = 10, .taken = &V::cool_taken}})});
  bindSpotCloseup(registry, "L3NifeClueCloseup",
                  {usePlay("painted", V::nife_hitted, "mc", 41, "scraping", "end"), rest("end")});
  bindSpotCloseup(
      registry, "L3SrcBookCloseup",
      {takes(1, 4,
             {{.name = "pt1", .item = 21, .taken = &V::src1_taken, .kind = TakenCounted{.count = &V::srcCount}},
              {.name = "pt2", .item = 21, .taken = &V::src2_taken, .kind = TakenCounted{.count = &V::srcCount}},
              {.name = "pt3", .item = 22, .taken = &V::book_taken}})});
  bindSpotCloseup(
      registry, "L3PumpCloseup",
      {tapPlay("shut", V::open1, "mc", "opening", "end"),
       takes("end", 1, {{.name = "pt1", .item = 4, .taken = &V::pump_taken}})});

  bindFlagView(registry, "L3LiverView", {{{&V::liver_hitted, "s1"}, {&V::open4, "end"}}});
  bindFlagView(registry, "L3PipeCoolView",
               {{{&V::pipe_hitted, "s1"}, {&V::non_hitted, "s2"}, {&V::open5, "s3", {{"pt1", &V::cool_taken}}}}});
  bindFlagView(registry, "L3NifeClueView", {{{&V::nife_hitted, "end"}}});
  bindFlagView(registry, "L3SrcBookView", {{{nullptr, 1, {{"pt3", &V::book_taken}}}}});
  bindFlagView(registry, "L3PumpView", {{{&V::open1, "end", {{"pt1", &V::pump_taken}}}}});
}

}  // namespace

// No symbol is bound by two of these groups; what links them is the MyVar3 flags they share, such
// as the kerosene and fire pairs.
void registerL3StepCloseups(BehaviourRegistry& registry) {
  bindBurnerRig(registry);
  bindHub3(registry);
  bindHub4(registry);
  bindHubs5And6(registry);
}

}  // namespace vel
