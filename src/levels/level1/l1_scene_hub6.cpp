// The spots of level 1's hub 6: the log the axe blade splits, the three
// flaps, the wall panel, the soap box cabinet and the torch bracket. Its hub
// table is in l1_scenes.cpp, its stamp lock in l1_code_locks.cpp.
#include "levels/level1/my_var1.h"
#include "levels/level1/level1_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar1;

// The blade's second place: it stays in the bar until both places have it.
CloseupStages logTarget() {
  return {
      {.frame = "whole",
       .flag = &V::axeblade1_hit,
       .need = ItemUse{.control = "w1", .item = 42, .places = {&V::axeblade_hit, &V::axeblade1_hit}},
       .move = Stretch{.from = "chop", .next = "a3"}},
      {.frame = "a3",
       .pickups = {{.name = "wood2", .item = 10, .taken = &V::wood2_taken},
                   {.name = "gan", .item = 33, .taken = &V::gan_taken}}},
  };
}

// open1 and open2 are shared with hub 3's bowl close-up: a flap done there is
// done here. Nothing here blocks input.
CloseupStages flaps() {
  return {
      {.frame = "shut", .flag = &V::open1, .need = Tap{.control = "cc"}, .move = StopOn{"flap2"}},
      {.frame = "flap2",
       .flag = &V::open2,
       .need = Tap{.control = "cc1"},
       .move = Stretch{.from = "lifting", .next = "a3", .input = InputStaysOn{}}},
      {.frame = "a3",
       .flag = &V::open4,
       .need = Tap{.control = "cc2"},
       .move = Stretch{.from = "a4", .next = "marks", .input = InputStaysOn{}},
       .skipTo = "a4"},  // a revisit shows the opened flap
      {.frame = "marks"},
  };
}

CloseupStages panel() {
  return {
      {.frame = "wires",
       .flag = &V::wire_hit,
       .need = ItemUse{.control = "w1", .item = 16},
       .move = FadeStep{.next = "cable"}},
      {.frame = "cable",
       .flag = &V::tape_hit,
       .need = ItemUse{.control = "w2", .item = 13},
       .move = FadeStep{.next = "door"}},
      {.frame = "door", .flag = &V::click1, .need = Tap{.control = "cc"}, .move = StopOn{"screw"}},
      {.frame = "screw",
       .flag = &V::spoon3_hit,
       .need = ItemUse{.control = "w3", .item = 14, .places = {&V::spoon1_hit, &V::spoon2_hit, &V::spoon3_hit}},
       .move = Stretch{.from = "turning", .next = "a3"}},
      {.frame = "a3", .flag = &V::click2, .need = Tap{.control = "mm"}, .move = StopOn{"a4"}},
      {.frame = "a4"},
  };
}

CloseupStages cabinet() {
  return {
      {.frame = "shut",
       .flag = &V::opendoor1,
       .need = Tap{.control = "cc"},
       .move = FadeStep{.layer = "lock", .others = {{"mm", 1.0}}, .next = "open"}},
      {.frame = "open", .pickups = {{.name = "soapbox", .item = 49, .taken = &V::soapbox_taken}}},
  };
}

CloseupStages torchBracket() {
  return {{.frame = "empty",
           .flag = &V::torch_hit,
           .need = ItemUse{.control = "w2", .item = 48},
           .move = FadeStep{.next = "burning"}}};
}

}  // namespace

void registerL1SceneHub6(BehaviourRegistry& registry) {
  bindSpotCloseup(registry, "L1BladeTargetTwoCloseup", logTarget());
  bindSpotView(registry, "L1BladeTargetTwoView", {.done = &V::axeblade1_hit, .copies = {{"gan", &V::gan_taken}}});
  bindSpotCloseup(registry, "L1ThreeFlapClueCloseup", flaps());
  bindSpotView(registry, "L1ThreeFlapClueView", {.done = &V::open4});
  bindSpotCloseup(registry, "L1WireTapeSpoonPanelCloseup", panel());
  bindSpotView(registry, "L1WireTapeSpoonPanelView", {.done = &V::spoon3_hit});
  bindSpotCloseup(registry, "L1SoapboxCabinetCloseup", cabinet());
  bindSpotView(registry, "L1SoapboxCabinetView", {.done = &V::opendoor1, .copies = {{"mm", &V::soapbox_taken}}});
  bindSpotCloseupWithView(registry, "L1TorchSlotCloseup", "L1TorchSlotView", torchBracket());
}

}  // namespace vel
