// Level 2's item close-up panel: the calculator, and the tape measure and
// lighter that open on a tap and turn into what they hold. The panel's frame 1
// is empty, so a panel dismissed where it stands covers nothing.
#include "levels/level2/l2_item_panel.h"

#include "engine/inventory/inventory.h"
#include "engine/level_document.h"
#include "engine/state/my_var2.h"
#include "levels/level2/level2_behaviours.h"
#include "props/buttons.h"
#include "props/item_panel.h"
#include "props/level_link.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar2;

constexpr int kCalculatorFrame = 2;
constexpr int kContentFrames[] = {kCalculatorFrame, 3, 4};

// Tapped, the item opens with input off until `last`, and stops open on the
// next frame with what it held, which replaces it in the bar.
CloseupStages opener(bool* opened, int last, PickupRow prize) {
  return {
      {.frame = 1, .flag = opened, .control = "cc", .stretch = PlayedStretch{.from = 2, .last = last}, .next = last + 1},
      {.frame = last + 1, .pickups = {std::move(prize)}},
  };
}

}  // namespace

L2PanelDismissClip::L2PanelDismissClip(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] {
    stop();
    wireButton(this, this, &L2PanelDismissClip::dismiss_fun);
  });
}

void L2PanelDismissClip::dismiss_fun(Event&) {
  LevelDocument* level = levelOf(*this);
  if (!level) return;
  std::shared_ptr<DisplayObject> keep = shared_from_this();  // frame 1 of the panel discards this clip
  Inventory& inventory = level->inventory();
  inventory.prev();
  inventory.bar().captionNone();
  if (Clip* panel = inventory.bar().panel()) panel->gotoAndStop(1);
}

void registerL2ItemPanel(BehaviourRegistry& registry) {
  // The close button and the dismiss clip lie beside the content, on its frames only.
  auto panel = registry.bind("L2Panel", [](std::shared_ptr<const Timeline> timeline) -> std::shared_ptr<Clip> {
    PanelTable table;
    table.contentFrames.assign(std::begin(kContentFrames), std::end(kContentFrames));
    return std::make_shared<ItemPanel>(std::move(timeline), std::move(table));
  });
  for (int frame : kContentFrames) {
    panel.childrenOn(frame, {ItemPanel::kCloseButton, ItemPanel::kContent, "dismiss"});
  }
  registry.bind<L2PanelDismissClip>("L2PanelDismissClip");
  registry.bind<L2CalculatorPanel>("L2CalculatorPanel")
      .children({"btn"})
      .childrenOn(L2CalculatorPanel::kLid, {"btn1"})
      .childrenOn(L2CalculatorPanel::kKeypad, {"txt", "wrongbtn", "c0", "c1", "c2", "c3", "c4", "c5", "c6", "c7",
                                                "c8", "c9"});
  bindSpotCloseup(registry, "L2TapePanel",
                  opener(&V::tapes, 3, {.name = "tapes", .item = 9, .taken = &V::tapes_taken, .remover = "tapefun"}));
  bindSpotCloseup(registry, "L2LighterPanel",
                  opener(&V::lighters, 8,
                         {.name = "lighters", .item = 31, .taken = &V::lighters_taken, .remover = "lighterfun"}));
}

}  // namespace vel
