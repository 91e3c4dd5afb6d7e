/*
 * Scrolls a tall item strip behind a fixed window. An arrow press reaches upFun or downFun, which
 * checks the strip's y against its limit and hands a signed distance to step. That turns the
 * level's input off and tweens the strip; when the slide ends, input comes back and the arrows are
 * wired again for the new position.
 */
#include "levels/level2/l2_inventory_scroller.h"

#include "content/behaviour_registry.h"
#include "display/buttons.h"
#include "engine/level_document.h"
#include "levels/level2/level2_behaviours.h"
#include "props/level_link.h"
#include "runtime/services.h"
#include "runtime/tweens.h"

namespace vel {

L2InventoryScroller::L2InventoryScroller(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] {
    stop();
    up_Clicked = down_Clicked = false;
    showThroughWindow();
    wireArrows();
  });
}

void L2InventoryScroller::showThroughWindow() {
  DisplayObject* window = getChildByName("window");
  Container* strip = content() ? content()->asContainer() : nullptr;
  // Set only on entering frame 1, in the bar's own coordinates; a step changes the strip's y and
  // leaves the mask alone.
  if (window && strip) strip->mask = window->getBounds(this);
}

void L2InventoryScroller::wireArrows() {
  DisplayObject* strip = content();
  if (!strip) return;
  // Handlers are kept by identity, so wiring again after a step adds none.
  if (strip->y > kBottom) wireButton(getChildByName("Up_Arr"), this, &L2InventoryScroller::upFun, EventType::Press);
  if (strip->y <= kTop) wireButton(getChildByName("Down_Arr"), this, &L2InventoryScroller::downFun);
}

void L2InventoryScroller::upFun(Event&) {
  DisplayObject* strip = content();
  // The limit is tested before the move, so the last step may pass it: from 0, ten steps reach
  // -3410, still above -3500, and an eleventh lands on -3751, where further presses are refused.
  if (!strip || strip->y <= kBottom) return;
  up_Clicked = true;
  step(-kStep);
}

void L2InventoryScroller::downFun(Event&) {
  DisplayObject* strip = content();
  if (!strip || strip->y >= kTop) return;
  down_Clicked = true;
  step(kStep);
}

void L2InventoryScroller::step(double by) {
  LevelDocument* level = levelOf(*this);
  if (level) {
    level->DisabledFunc();
    level->prev();
  }
  DisplayObject* strip = content();
  services().tweens.to(strip, kStepSeconds, {.y = strip->y + by}, {.onComplete = [this] {
                                                                     if (LevelDocument* l = levelOf(*this)) l->EnabledFunc();
                                                                     wireArrows();
                                                                   },
                                                                   .owner = Owner(this)});
}

void registerL2InventoryScroller(BehaviourRegistry& registry) {
  registry.bind<L2InventoryScroller>("L2Bar").children({"content", "window", "Up_Arr", "Down_Arr"});
}

}  // namespace vel
