// Level 3's close-ups in steps, by hub: the burner rig (hub 2), the saw and
// the four-step device (hub 3), the two clues and the heating (hub 4), the
// lever, pipe and knife close-ups (hub 5), the pump and the bookcase (hub 6),
// with the small views that show how far each got.
#include <string>

#include "content/behaviour_registry.h"
#include "engine/state/my_var3.h"
#include "levels/level3/l3_step_closeup.h"
#include "levels/level3/l3_step_view.h"
#include "levels/level3/level3_behaviours.h"

namespace vel {
namespace {

using V = MyVar3;
using S = std::string;

// A use of an item that stops on `then`.
L3Stage use(int frame, bool& flag, FrameRef skip, const char* target, int item, FrameRef then) {
  return {.frame = frame, .flag = &flag, .skip = skip, .target = target, .item = item, .then = then};
}
// A use of an item that plays a stretch.
L3Stage usePlay(int frame, bool& flag, FrameRef skip, const char* target, int item, L3Stretch stretch,
                bool* otherPlace = nullptr) {
  return {.frame = frame, .flag = &flag, .skip = skip, .target = target, .item = item, .otherPlace = otherPlace,
          .stretch = stretch};
}
L3Stage tap(int frame, bool& flag, FrameRef skip, const char* target, FrameRef then) {
  return {.frame = frame, .flag = &flag, .skip = skip, .target = target, .then = then};
}
L3Stage tapPlay(int frame, bool& flag, FrameRef skip, const char* target, L3Stretch stretch) {
  return {.frame = frame, .flag = &flag, .skip = skip, .target = target, .stretch = stretch};
}
// A frame that only stops: a done look.
L3Stage rest(int frame) { return {.frame = frame}; }

void bindBurnerRig(BehaviourRegistry& registry) {
  bindL3StepCloseup(registry, "L3BurnerRigCloseup",
                    {.spot = 3,
                     .stages = {use(1, V::pump_hitted, S("s1"), "mc", 4, 2),
                                tap(2, V::open6, S("s2"), "mc1", 3),
                                usePlay(3, V::krosin_hitted, S("s4"), "mc2", 16, {S("s3"), 4, 8}, &V::krosin1_hitted),
                                tap(9, V::open8, S("s5"), "mc3", S("s5")),
                                tapPlay(10, V::open9, S("s7"), "mc4", {S("s6"), 11, 13}),
                                usePlay(14, V::fire_hitted, S("s9"), "mc5", 7, {S("s8"), 15, 18}, &V::fire1_hitted),
                                usePlay(19, V::rrr_hitted, S("s11"), "mc6", 10, {S("s10"), 20, 51}),
                                usePlay(52, V::gel_hitted, S("end"), "mc7", 13, {S("s12"), 53, 99})},
                     .takeFrame = 100,
                     .takes = {{"pt1", 17, &V::water_taken}}});
  bindL3StepView(registry, "L3BurnerRigView",
                 {{{&V::fire_hitted, 3}, {&V::rrr_hitted, 4}, {&V::gel_hitted, S("end")}},
                  {{"pt1", &V::water_taken, S("end")}}});
}

void bindHub3(BehaviourRegistry& registry) {
  bindL3StepCloseup(registry, "L3FourStepDeviceCloseup",
                    {.spot = 6,
                     .stages = {use(1, V::needle_hitted, S("s1"), "mc", 27, 2),
                                usePlay(2, V::wire_hitted, S("s2"), "mc1", 28, {3, 3, 4}),
                                use(5, V::battery_hitted, S("s5"), "mc2", 29, S("s5")),
                                usePlay(6, V::tab_hitted, S("end"), "mc3", 3, {S("s6"), 7, 8})},
                     .takeFrame = 9,
                     .takes = {{"pt1", 30, &V::fit_taken}}});
  // The cut closes the zoom by itself, and the red is then taken from the scene.
  bindL3StepCloseup(registry, "L3SawCutCloseup",
                    {.spot = 1, .stages = {usePlay(1, V::saw_hitted, S("end"), "mc", 36, {2, 2, 7}), rest(8)},
                     .closesAt = 7});
  bindL3StepCloseup(registry, "L3SawCutView",
                    {.spot = 1,
                     .stages = {{.frame = 1, .flag = &V::saw_hitted, .skip = S("end")}},
                     .takeFrame = 3,
                     .takes = {{"pt1", 37, &V::red_taken}},
                     .takesRetire = false});
}

void bindHub4(BehaviourRegistry& registry) {
  bindL3StepCloseup(registry, "L3Bruss1ClueCloseup",
                    {.spot = 1, .stages = {usePlay(1, V::bruss1_hitted, S("end"), "mc", 19, {2, 2, 14}), rest(15)}});
  bindL3StepCloseup(registry, "L3Seen3ClueCloseup",
                    {.spot = 3,
                     .stages = {use(1, V::cotton_hitted, S("s1"), "mc", 24, 2),
                                use(2, V::flower_hitted, S("s2"), "mc1", 23, 3),
                                usePlay(3, V::iron1_hitted, S("end"), "mc2", 40, {S("gg"), 4, 7}),
                                tap(8, V::seen_3, S("end1"), "mc3", S("end1")), rest(9)}});
  bindL3StepCloseup(registry, "L3HeatingCloseup",
                    {.spot = 4,
                     .stages = {usePlay(1, V::krosin1_hitted, S("s2"), "mc", 16, {S("s1"), 2, 30}, &V::krosin_hitted),
                                usePlay(31, V::fire1_hitted, S("s4"), "mc1", 7, {S("s3"), 32, 76}, &V::fire_hitted),
                                use(77, V::sets_hitted, S("dd"), "mc6", 34, S("dd")),
                                usePlay(78, V::steel_hitted, S("end"), "mc7", 33, {S("ds"), 79, 83})},
                     .takeFrame = 84,
                     .takes = {{"pt1", 35, &V::hot_taken}}});
  bindL3StepView(registry, "L3Bruss1ClueView", {{{&V::bruss1_hitted, S("end")}}});
  bindL3StepView(registry, "L3Seen3ClueView", {{{&V::cotton_hitted, 3}, {&V::flower_hitted, 4}}});
  bindL3StepView(registry, "L3HeatingView",
                 {{{&V::fire1_hitted, 3}, {&V::sets_hitted, S("dd")}, {&V::steel_hitted, S("end")}},
                  {{"pt1", &V::hot_taken, S("end")}}});
}

void bindHubs5And6(BehaviourRegistry& registry) {
  L3Stage lever = tapPlay(2, V::open4, S("end"), "mc1", {2, 3, 4});
  lever.retires = true;  // at the tap, before its stretch
  bindL3StepCloseup(registry, "L3LiverCloseup",
                    {.spot = 5, .stages = {use(1, V::liver_hitted, S("s1"), "mc", 9, 2), lever, rest(5)}});
  L3Stage valve = tapPlay(3, V::open5, S("end"), "mc2", {S("d1"), 4, 43});
  valve.needs = &V::open4;
  bindL3StepCloseup(registry, "L3PipeCoolCloseup",
                    {.spot = 4,
                     .stages = {use(1, V::pipe_hitted, S("s1"), "mc", 8, 2), use(2, V::non_hitted, S("s2"), "mc1", 5, 3),
                                valve},
                     .takeFrame = 44,
                     .takes = {{"pt1", 10, &V::cool_taken}}});
  bindL3StepCloseup(registry, "L3NifeClueCloseup",
                    {.spot = 2, .stages = {usePlay(1, V::nife_hitted, S("end"), "mc", 41, {2, 2, 20}), rest(21)}});
  bindL3StepCloseup(registry, "L3SrcBookCloseup",
                    {.spot = 4,
                     .stages = {},
                     .takeFrame = 1,
                     .takes = {{"pt1", 21, &V::src1_taken, &V::srcCount},
                               {"pt2", 21, &V::src2_taken, &V::srcCount},
                               {"pt3", 22, &V::book_taken}}});
  bindL3StepCloseup(registry, "L3PumpCloseup",
                    {.spot = 1,
                     .stages = {tapPlay(1, V::open1, S("end"), "mc", {2, 2, 3})},
                     .takeFrame = 4,
                     .takes = {{"pt1", 4, &V::pump_taken}}});

  bindL3StepView(registry, "L3LiverView", {{{&V::liver_hitted, S("s1")}, {&V::open4, S("end")}}});
  bindL3StepView(registry, "L3PipeCoolView",
                 {{{&V::pipe_hitted, S("s1")}, {&V::non_hitted, S("s2")}, {&V::open5, S("s3")}},
                  {{"pt1", &V::cool_taken, S("s3")}}});
  bindL3StepView(registry, "L3NifeClueView", {{{&V::nife_hitted, S("end")}}});
  bindL3StepView(registry, "L3SrcBookView", {{}, {{"pt3", &V::book_taken, 1}}});
  bindL3StepView(registry, "L3PumpView", {{{&V::open1, S("end")}}, {{"pt1", &V::pump_taken, S("end")}}});
}

}  // namespace

void registerL3StepCloseups(BehaviourRegistry& registry) {
  bindBurnerRig(registry);
  bindHub3(registry);
  bindHub4(registry);
  bindHubs5And6(registry);
}

}  // namespace vel
