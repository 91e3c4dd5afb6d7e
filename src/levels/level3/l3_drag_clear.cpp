/*
 * Runs a close-up in which pieces are dragged off a lever until it can be taken. A press on a
 * piece starts the drag and hooks the stage, whose frame events move the piece and whose release
 * ends the drag. Both ways a drag can end recount the pieces still touching the lever, and a count
 * of zero arms it. Being opened and being taken are kept in the level's state, so a newly built
 * close-up picks up where the last one stopped.
 */
#include "levels/level3/l3_drag_clear.h"

#include <string>

#include "content/behaviour_registry.h"
#include "display/stage.h"
#include "engine/level_document.h"
#include "levels/level3/my_var3.h"
#include "levels/level3/level3_behaviours.h"
#include "props/buttons.h"
#include "props/level_link.h"
#include "props/prop_behaviours.h"
#include "props/spot_host.h"

namespace vel {
namespace {

using V = MyVar3;

std::string piece(int k) { return "p" + std::to_string(k); }

}  // namespace

L3DragClearCloseup::L3DragClearCloseup(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(kCoverLabel, [this] { enterCover(); });
  addFrameScript(kOpenLabel, [this] { enterPieces(); });
}

// Left in the middle of a drag: the stage's handlers go with the close-up.
L3DragClearCloseup::~L3DragClearCloseup() { wireStage(false); }

// Once opened, the cover is skipped on later visits and its button is never wired.
void L3DragClearCloseup::enterCover() {
  stop();
  if (V::open3) {
    gotoAndStop(kOpenLabel);
    return;
  }
  wireButton(child("mc"), this, &L3DragClearCloseup::mc_fun);
}

void L3DragClearCloseup::mc_fun(Event&) {
  V::open3 = true;
  gotoAndStop(kOpenLabel);
}

// Counted on entry, so the lever is armed only once no piece lies on it.
void L3DragClearCloseup::enterPieces() {
  stop();
  dragged_ = false;
  // With the lever gone the pieces are left unwired, so they can no longer be dragged.
  if (!V::liver_taken) Fun();
  CheckFun();
  paperFun();
}

void L3DragClearCloseup::Fun() {
  for (int k = 1; k <= kPieces; ++k) wireButton(child(piece(k)), this, &L3DragClearCloseup::down_fun, EventType::Press);
}

void L3DragClearCloseup::down_fun(Event& e) {
  DisplayObject* p = e.currentTarget;
  // A second press during a drag is ignored, so clip_ keeps to one piece until that drag ends.
  if (!p || p->parent() != this || dragged_) return;
  clip_ = p->weak_from_this();
  // The last index is the front of the display list, so the dragged piece is drawn over its
  // siblings.
  setChildIndex(p, numChildren() - 1);
  dragged_ = true;
  wireStage(true);
}

void L3DragClearCloseup::enter_fun() {
  std::shared_ptr<DisplayObject> p = clip_.lock();
  if (!dragged_ || !p || p->parent() != this) return;
  // Each frame closes a fifth of the remaining gap: 100 pixels away, the piece moves 20, then 16,
  // then 12.8. It is the piece's origin that nears the pointer, wherever the piece was pressed.
  p->x += (mouseX() - p->x) * kEase;
  p->y += (mouseY() - p->y) * kEase;
  // Placeholder pieces and zone are plain boxes: their boxes are their pixels.
  DisplayObject* zone = child("hit1");
  if (zone && p->hitTestObject(*zone)) clear(*p);
}

// Ends the drag without waiting for the release. The piece loses its press handler, so it cannot
// be picked up again, and the lever is disarmed if other pieces still touch it.
void L3DragClearCloseup::clear(DisplayObject& p) {
  unwireButton(&p, this, &L3DragClearCloseup::down_fun, EventType::Press);
  wireStage(false);
  CheckFun();
  if (count_ == 0) {
    paperFun();
  } else if (DisplayObject* lever = child("pt1")) {
    lever->removeEventListener(EventType::Press, this, &L3DragClearCloseup::pt1_fun_2);
  }
  dragged_ = false;
}

void L3DragClearCloseup::up_fun() {
  if (!dragged_) return;
  CheckFun();
  dragged_ = false;
  wireStage(false);
  if (count_ == 0) paperFun();
}

// Counts afresh instead of adjusting a running total, so a piece dropped back on the lever is
// counted again. Missing pieces are skipped, and without a lever the count stays zero.
void L3DragClearCloseup::CheckFun() {
  count_ = 0;
  DisplayObject* lever = child("pt1");
  if (!lever) return;
  for (int k = 1; k <= kPieces; ++k) {
    DisplayObject* p = child(piece(k));
    if (p && p->hitTestObject(*lever)) ++count_;
  }
}

void L3DragClearCloseup::paperFun() {
  DisplayObject* lever = child("pt1");
  if (!lever) return;
  if (V::liver_taken) {
    lever->visible = false;
    return;
  }
  if (count_ != 0) return;
  wireButton(lever, this, &L3DragClearCloseup::pt1_fun_2, EventType::Press);
}

void L3DragClearCloseup::pt1_fun_2(Event&) {
  DisplayObject* lever = child("pt1");
  LevelDocument* level = levelOf(*this);
  // The count is checked here too: a piece dropped back on an armed lever raises count_ to 1 but
  // leaves this handler attached.
  if (count_ != 0 || V::liver_taken || !lever || !level) return;
  V::liver_taken = true;
  lever->visible = false;
  unwireButton(lever, this, &L3DragClearCloseup::pt1_fun_2, EventType::Press);
  level->subtakeInv(kItem);
  if (SpotHost* hub = SpotHost::of(*this)) hub->retireSpot(kSpot);
}

void L3DragClearCloseup::wireStage(bool on) {
  if (on) {
    Stage* s = stage();
    if (!s) return;
    // The stage is remembered because stage() may give nothing once the clip has been taken off
    // it, and the destructor still has to remove these handlers.
    stage_ = s->weak_from_this();
    s->addEventListener(EventType::Release, this, &L3DragClearCloseup::up_fun);
    s->addEventListener(EventType::EnterFrame, this, &L3DragClearCloseup::enter_fun);
    return;
  }
  if (std::shared_ptr<DisplayObject> s = stage_.lock()) {
    s->removeEventListener(EventType::Release, this, &L3DragClearCloseup::up_fun);
    s->removeEventListener(EventType::EnterFrame, this, &L3DragClearCloseup::enter_fun);
  }
}

void registerL3DragClear(BehaviourRegistry& registry) {
  std::vector<std::string> pieces{"pt1", "hit1"};
  for (int k = 1; k <= L3DragClearCloseup::kPieces; ++k) pieces.push_back(piece(k));
  registry.bind<L3DragClearCloseup>("L3DragClearCloseup")
      .children({"mc"})
      .childrenOn(L3DragClearCloseup::kOpenLabel, pieces)
      .labels({L3DragClearCloseup::kCoverLabel});
  bindFlagView(registry, "L3DragClearView",
               {{{&V::open3, "open"}, {&V::liver_taken, "cleared", {{"pt1", &V::liver_taken}}}}});
}

}  // namespace vel
