/*
 * Lays out a scene whose hotspots open zoom clips, arming just the spots whose numbers stand in a
 * saved list. MoveFun1 does the lay-out on entry, after a close and after a spot is added; a tap
 * goes through m_fun1 to open(), and endFun puts everything back. topCount holds the open spot's
 * number and hitClip blocks further taps while one is open; both belong to the level's state, so
 * an open spot can be reopened when the scene is entered again.
 */
#include "props/listed_scene_hub.h"

#include <algorithm>
#include <string>

#include "engine/inventory/held_list.h"
#include "engine/level_document.h"
#include "props/buttons.h"
#include "props/scene_wrapper.h"
#include "props/level_link.h"

namespace vel {
namespace {

// An entry that is not a number reads as 0, which is no spot, since spots count from 1.
int numberAt(const List& list, std::size_t index) {
  int n = 0;
  return scalarNumber(list[index], n) ? n : 0;
}

}  // namespace

ListedSceneHub::ListedSceneHub(std::shared_ptr<const Timeline> timeline, ListedHubTable table)
    : Clip(std::move(timeline)),
      table_(table),
      spots_(table.spots),
      live_(*table.live),
      ind_(static_cast<std::size_t>(table.spots) + 1, 0) {
  addFrameScript(1, [this] { enterScene(); });
}

ListedSceneHub* ListedSceneHub::of(const DisplayObject& prop) {
  for (Container* up = prop.parent(); up; up = up->parent()) {
    if (auto* hub = dynamic_cast<ListedSceneHub*>(up)) return hub;
  }
  return nullptr;
}

bool ListedSceneHub::live(int spot) const {
  for (std::size_t i = 1; i < live_.size(); ++i) {
    if (numberAt(live_, i) == spot) return true;
  }
  return false;
}

Clip* ListedSceneHub::hotspot(int k) const { return child<Clip>("d" + std::to_string(k)); }
Clip* ListedSceneHub::zoom(int k) const { return child<Clip>("m" + std::to_string(k)); }

void ListedSceneHub::enterScene() {
  stop();
  // The zoom clips stay where the hub sends them.
  for (int k = 1; k <= spots_; ++k) {
    if (Clip* m = zoom(k)) m->stop();
  }
  // Reopens the spot noted in topCount if it is still listed, which sets mclip_ for the test
  // below.
  MoveFun1();
  // Nothing reopened on entry means nothing is open. A saved TopCount whose
  // spot left the list while it was open would otherwise keep every hotspot
  // deaf for good.
  if (mclip_.expired()) {
    // The scene kept its arrows back for that spot: give them back as a close would.
    if (*table_.state.topCount != 0) showZoomControls(false);
    *table_.state.topCount = 0;
    *table_.state.hitClip = false;
  }
}

void ListedSceneHub::makeInert(Clip& hotspot) {
  hotspot.buttonMode = false;
  hotspot.removeEventListener(EventType::Click, this, &ListedSceneHub::m_fun1);
}

// Every hotspot is made inert first and the listed ones are armed after, so a spot that has left
// the list ends on frame 2 without a listener.
void ListedSceneHub::MoveFun1() {
  for (int k = 1; k <= spots_; ++k) {
    if (Clip* d = hotspot(k)) {
      d->gotoAndStop(2);
      makeInert(*d);
    }
  }
  for (std::size_t i = 1; i < live_.size(); ++i) {
    const int s = numberAt(live_, i);
    Clip* d = hotspot(s);
    Clip* m = zoom(s);
    if (!d || !m) continue;
    d->gotoAndStop(1);
    wireButton(d, this, &ListedSceneHub::m_fun1);
    // Noted before open() raises the clip to the top, so that endFun can put it back at this
    // depth.
    ind_[static_cast<std::size_t>(s)] = getChildIndex(m);
    if (*table_.state.topCount >= 1 && *table_.state.topCount == s) open(s);
  }
}

void ListedSceneHub::m_fun1(Event& e) {
  if (*table_.state.hitClip || !e.currentTarget) return;
  for (int s = 1; s <= spots_; ++s) {
    if (hotspot(s) == e.currentTarget && zoom(s)) {
      *table_.state.topCount = s;
      open(s);
      return;
    }
  }
}

// Both callers have checked that the hotspot and zoom clip of `s` exist, so neither is tested
// here.
void ListedSceneHub::open(int s) {
  Clip* d = hotspot(s);
  Clip* m = zoom(s);
  dclip_ = d->shared_from_this();
  mclip_ = m->shared_from_this();
  d->gotoAndStop(2);
  *table_.state.hitClip = true;
  showZoomControls(true);
  setFun();
}

void ListedSceneHub::showZoomControls(bool open) {
  if (LevelDocument* level = levelOf(*this)) {
    for (const char* arrow : {"Right_btn", "Left_btn"}) {
      if (DisplayObject* a = level->getChildByName(arrow)) a->visible = !open;
    }
  }
  if (auto* w = dynamic_cast<SceneWrapper*>(parent())) {
    if (DisplayObject* back = w->backButton()) back->visible = open;
  }
}

void ListedSceneHub::setFun() {
  auto m = std::dynamic_pointer_cast<Clip>(mclip_.lock());
  // The clip may have left this hub since open() noted it, and just a child of the hub can be
  // raised.
  if (!m || m->parent() != this) return;
  setChildIndex(m.get(), numChildren() - 1);
  m->gotoAndStop(2);
}

// topCount is cleared before MoveFun1 runs, which would otherwise open the same spot again.
void ListedSceneHub::endFun() {
  *table_.state.topCount = 0;
  showZoomControls(false);
  // The close-up going away may be the caller: keep it until the lay-out is done.
  std::shared_ptr<DisplayObject> open = mclip_.lock();
  for (int k = 1; k <= spots_; ++k) {
    if (Clip* m = zoom(k)) m->gotoAndStop(1);
  }
  if (open && open->parent() == this) {
    int depth = 0;
    for (int k = 1; k <= spots_; ++k) {
      if (zoom(k) == open.get()) depth = ind_[static_cast<std::size_t>(k)];
    }
    // With five children, a clip raised from depth 1 to 4 goes back to 1. The clamp keeps the
    // index valid if children have left meanwhile: a noted 6 becomes 4.
    setChildIndex(open.get(), std::clamp(depth, 0, numChildren() - 1));
  }
  *table_.state.hitClip = false;
  MoveFun1();
}

void ListedSceneHub::closeSpot() {
  *table_.state.topCount = 0;
  endFun();
}

// Leaves the zoom clips as they stand, so the close-up can stay on show until endFun lays the
// scene out again.
void ListedSceneHub::arrSpliceFun(int spot) {
  *table_.state.topCount = 0;
  *table_.state.hitClip = false;
  bool removed = false;
  while (removeNumberFrom(live_, spot, 1)) removed = true;
  if (!removed) return;
  if (Clip* d = hotspot(spot)) makeInert(*d);
}

void ListedSceneHub::addObjFun(int spot) {
  live_.emplace_back(static_cast<std::int64_t>(spot));
  MoveFun1();
}

}  // namespace vel
