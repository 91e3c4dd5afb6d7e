#include "levels/level3/l3_item_panel.h"

#include "engine/inventory/inventory.h"
#include "engine/level_document.h"
#include "props/buttons.h"
#include "props/level_link.h"

namespace vel {
L3PanelContent::L3PanelContent(std::shared_ptr<const Timeline> timeline, CloseupStages stages,
                               L3PanelProduct product)
    : SpotCloseup(std::move(timeline), std::move(stages)), product_(product) {
  addFrameScript(product_.frame, [this] { offerProduct(); });
}

void L3PanelContent::offerProduct() {
  stop();
  DisplayObject* pt1 = child("pt1");
  if (!pt1) return;
  pt1->tabEnabled = false;
  if (*product_.taken) {
    pt1->visible = false;
    return;
  }
  wireButton(pt1, this, &L3PanelContent::pt1_fun, EventType::Press);
}

void L3PanelContent::pt1_fun(Event&) {
  DisplayObject* pt1 = child("pt1");
  LevelDocument* level = levelOf(*this);
  if (!pt1 || !level || *product_.taken) return;
  // Closing the panel below discards this content while its handler runs.
  std::shared_ptr<DisplayObject> keep = shared_from_this();
  markCalled1(*pt1);
  *product_.taken = true;
  unwireButton(pt1, this, &L3PanelContent::pt1_fun, EventType::Press);
  level->subtakeInv(product_.item);
  level->inventory().PanelSpliceFun(product_.examined);
  pt1->visible = false;
  level->inventory().panMdFun();
  closeL3Panel(*this);
}

L3PanelDismissClip::L3PanelDismissClip(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] {
    stop();
    wireButton(this, this, &L3PanelDismissClip::dismiss_fun);
  });
}

void L3PanelDismissClip::dismiss_fun(Event&) {
  LevelDocument* level = levelOf(*this);
  if (!level) return;
  std::shared_ptr<DisplayObject> keep = shared_from_this();  // closing the panel discards this clip
  level->inventory().panMdFun();
  closeL3Panel(*this);
}

void closeL3Panel(const DisplayObject& inside) {
  LevelDocument* level = levelOf(inside);
  if (!level) return;
  const InventoryBar& bar = level->inventory().bar();
  bar.captionNone();
  if (Clip* panel = bar.panel()) panel->gotoAndStop(1);
}

}  // namespace vel
