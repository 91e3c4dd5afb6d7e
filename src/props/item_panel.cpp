/*
 * Shows examined items in a panel that rests on whatever frame it is sent to, and puts them away
 * again. Frame scripts stop the panel and set the flags listed for that frame, while a dismiss
 * clip clears the selection and caption and returns the panel to frame 1. The builders describe
 * two-stage contents that open by a fade or a played stretch, and the binding registers the panel
 * together with its contents and declares the children its frames must hold.
 */
#include "props/item_panel.h"

#include "content/behaviour_registry.h"
#include "engine/inventory/inventory.h"
#include "engine/level_document.h"
#include "props/buttons.h"
#include "props/level_link.h"
#include "props/prop_behaviours.h"

namespace vel {

ItemPanel::ItemPanel(std::shared_ptr<const Timeline> timeline, PanelTable table)
    : Clip(std::move(timeline)), table_(std::move(table)) {
  for (int frame = 1; frame <= totalFrames(); ++frame) addFrameScript(frame, [this, frame] { shown(frame); });
}

void ItemPanel::shown(int frame) {
  stop();
  // Rows may repeat a frame; all that match are set, again at every showing.
  for (const auto& [on, flag] : table_.setOnShow) {
    if (on == frame) *flag = true;
  }
}

PanelDismissClip::PanelDismissClip(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] {
    stop();
    wireButton(this, this, &PanelDismissClip::dismiss_fun);
  });
}

void PanelDismissClip::dismiss_fun(Event&) {
  std::shared_ptr<DisplayObject> keep = shared_from_this();  // the panel's frame 1 discards this clip
  putPanelAway(*this);
}

// Does nothing outside a level. The jump comes last because it can discard the clip passed in.
void putPanelAway(const DisplayObject& inside) {
  LevelDocument* level = levelOf(inside);
  if (!level) return;
  Inventory& inventory = level->inventory();
  inventory.prev();  // deselects; the caption is cleared below in every level
  inventory.bar().captionNone();
  if (Clip* panel = inventory.bar().panel()) panel->gotoAndStop(1);
}

namespace {

// The labels the two commonest contents' art gives their frames.
constexpr const char* kShutLabel = "shut";
constexpr const char* kOpenLabel = "open";
constexpr const char* kOpeningLabel = "opening";

}  // namespace

// The first stage waits for the tap or item and then fades; the second only offers the prize, and
// with no prize it simply rests.
CloseupStages fadesOpen(bool* flag, std::string control, int item, PanelFade fade, std::vector<PickupRow> prize) {
  return {
      {.frame = kShutLabel,
       .flag = flag,
       .need = tapOrUse(std::move(control), item),
       .move = FadeStep{.layer = std::move(fade.layer), .others = std::move(fade.others), .next = kOpenLabel}},
      {.frame = kOpenLabel, .pickups = std::move(prize)},
  };
}

CloseupStages playsOpen(bool* flag, std::string control, int item, FrameRef opened, std::vector<PickupRow> prize) {
  return {
      {.frame = kShutLabel,
       .flag = flag,
       .need = tapOrUse(std::move(control), item),
       .move = Stretch{.from = kOpeningLabel, .next = opened}},
      {.frame = opened, .pickups = std::move(prize)},
  };
}

void bindItemPanel(BehaviourRegistry& registry, const std::string& symbol, PanelTable table,
                   std::vector<PanelContent> contents) {
  for (PanelContent& content : contents) {
    // Adds to the frames the table already lists, so the checks below cover both kinds of content.
    table.contentFrames.push_back(content.frame);
    bindSpotCloseup(registry, content.symbol, std::move(content.stages));
  }
  // With a close button on content frames and no dismiss symbol, this ends as content and btn.
  std::vector<std::string> beside{ItemPanel::kContent};
  if (table.closeButton != PanelCloseButton::None) beside.push_back(ItemPanel::kCloseButton);
  if (!table.dismissSymbol.empty()) {
    beside.push_back(ItemPanel::kDismiss);
    registry.bind<PanelDismissClip>(table.dismissSymbol);
  }
  // Copied out first, because the table is moved into the binding and both values are still needed
  // afterwards.
  const std::vector<int> frames = table.contentFrames;
  const PanelCloseButton closeButton = table.closeButton;
  auto binding = registry.bindWith<ItemPanel>(symbol, std::move(table));
  if (closeButton == PanelCloseButton::EveryFrame) binding.children({ItemPanel::kCloseButton});
  for (int frame : frames) {
    if (frame < 1) {
      binding.problem("a content on no frame: its item has no panelFrame in the item list");
    } else {
      binding.childrenOn(frame, beside);
    }
  }
}

}  // namespace vel
