// Level 2's item close-up panel: the calculator, and the tape measure and
// lighter that open on a tap and turn into what they hold. The panel's frame 1
// is empty, so a panel dismissed where it stands covers nothing: its close
// button and dismiss clip lie beside the content, on its frames only.
#include "content/item_list.h"
#include "levels/level2/my_var2.h"
#include "levels/level2/l2_calculator_panel.h"
#include "levels/level2/level2_behaviours.h"
#include "props/item_panel.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar2;

// The examined items; their panel frames are the item list's.
constexpr int kCalculator = 15, kTapeMeasure = 25, kLighter = 30;

}  // namespace

void registerL2ItemPanel(BehaviourRegistry& registry, const ItemList& items) {
  bindItemPanel(
      registry, "L2Panel",
      {.contentFrames = {items.panelFrame(kCalculator)},
       .closeButton = PanelCloseButton::ContentFrames,
       .dismissSymbol = "L2PanelDismissClip"},
      {{items.panelFrame(kTapeMeasure), "L2TapePanel",
        playsOpen(&V::tapes, "cc", 0, "a3",
                  {{.name = "tapes", .item = 9, .taken = &V::tapes_taken, .kind = TakenOnce{.remover = "tapefun"}}})},
       {items.panelFrame(kLighter), "L2LighterPanel",
        playsOpen(&V::lighters, "cc", 0, "a3",
                  {{.name = "lighters",
                    .item = 31,
                    .taken = &V::lighters_taken,
                    .kind = TakenOnce{.remover = "lighterfun"}}})}});
  registry.bind<L2CalculatorPanel>("L2CalculatorPanel")
      .children({"btn"})
      .childrenOn(L2CalculatorPanel::kLidLabel, {"btn1"})
      .childrenOn(L2CalculatorPanel::kKeypadLabel, {"txt", "wrongbtn", "c0", "c1", "c2", "c3", "c4", "c5", "c6", "c7",
                                                "c8", "c9"})
      .labels({L2CalculatorPanel::kCoverLabel, L2CalculatorPanel::kSolvedLabel});
}

}  // namespace vel
