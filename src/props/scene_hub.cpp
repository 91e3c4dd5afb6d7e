/*
 * Runs a scene's spots around one shared number: 0 while the scene is at rest, k while spot k is
 * open. The frame 1 script resets the spots, then either reopens the stored one or wires taps on
 * those neither finished nor gated. A tap marks its spot as selected, and after a short delay that
 * mark becomes the shared number and the spot goes to frame 2. Closing clears both, restores the
 * stacking order and wires the taps afresh.
 */
#include "props/scene_hub.h"

#include "engine/level_document.h"
#include "props/buttons.h"
#include "props/scene_wrapper.h"
#include "runtime/scheduler.h"
#include "runtime/services.h"

namespace vel {

// values_ and pickups_ read table_, not the moved-from parameter, which works because table_ is
// declared before them.
SceneHub::SceneHub(std::shared_ptr<const Timeline> timeline, HubTable table)
    : Clip(std::move(timeline)), table_(std::move(table)), values_(table_.spots.size()), pickups_(*this, table_.pickups) {
  addFrameScript(1, [this] {
    stop();
    MoveFuns1();
    clipFuns1();
    pickups_.setUp();
  });
}

Clip* SceneHub::spot(int k) const {
  if (k < 1 || k > spotCount()) return nullptr;
  return child<Clip>("m" + std::to_string(k));
}

// The gate list may be shorter than the spot list: with two gates, spot 3 counts as ungated.
bool SceneHub::gated(int k) const {
  if (k < 1 || k > static_cast<int>(table_.gates.size())) return false;
  const AllOf& gate = table_.gates[k - 1];
  return !gate.empty() && !gate.holds();
}

// A handler is not told its spot's number, so each spot has its own; k must lie in 1 to kMaxSpots.
SceneHub::Tap SceneHub::tapOf(int k) {
  static constexpr Tap taps[kMaxSpots] = {&SceneHub::m1_fun1, &SceneHub::m2_fun1, &SceneHub::m3_fun1,
                                          &SceneHub::m4_fun1, &SceneHub::m5_fun1, &SceneHub::m6_fun1,
                                          &SceneHub::m7_fun1};
  return taps[k - 1];
}

int& SceneHub::topCount() const {
  if (table_.state.topCount) return *table_.state.topCount;
  LevelDocument* level = levelOf(*this);
  if (level && level->config().state.topCount) return *level->config().state.topCount;
  // With no count to share, callers still get a writable reference; zeroing it on each call makes
  // it read as nothing open.
  static int none = 0;
  none = 0;
  return none;
}

void SceneHub::setHitClip(bool open) {
  if (table_.state.hitClip) *table_.state.hitClip = open;
}

SceneWrapper* SceneHub::wrapper() const { return dynamic_cast<SceneWrapper*>(parent()); }

void SceneHub::MoveFuns1() {
  for (int k = 1; k <= spotCount(); ++k) {
    Clip* s = spot(k);
    if (!s) continue;
    SpotValues& v = values_[k - 1];
    v.select = false;
    s->gotoAndStop(1);
    v.num = k;
    // Read before clipFuns1 raises an open spot to the top, since closing returns the spot to this
    // index.
    v.ind = getChildIndex(s);
  }
}

void SceneHub::clipFuns1() {
  const int open = topCount();
  // The level keeps another scene's open spot away from this hub, so a number
  // it has no spot for belongs to no hub (a damaged save): nothing is open.
  if (open != 0 && !spot(open)) {
    topCount() = 0;
    setHitClip(false);
    showZoomControls(false);
  }
  // After the reset above, `open` keeps the stale number, but its spot is null, so control goes on
  // to the wiring loop.
  if (open >= 1 && spot(open)) {
    showZoomControls(true);
    setHitClip(true);
    Clip* s = spot(open);
    s->gotoAndStop(2);
    if (s->parent() == this) setChildIndex(s, numChildren() - 1);
    return;
  }
  for (int k = 1; k <= spotCount(); ++k) {
    Clip* s = spot(k);
    if (!s) continue;
    if (finished(k)) {
      unwireButton(s, this, tapOf(k));
    } else if (!gated(k)) {
      wireButton(s, this, tapOf(k));
    }
  }
}

// Covers both phases of an opening: `select` during the delay, the count afterwards.
bool SceneHub::spotOpeningOrOpen() const {
  if (topCount() != 0) return true;
  for (const SpotValues& v : values_) {
    if (v.select) return true;
  }
  return false;
}

void SceneHub::openSpot(int k) {
  Clip* s = spot(k);
  // One spot at a time: a tap during another's opening delay, or while it is
  // open, would stack a second close-up on the first.
  if (!s || finished(k) || spotOpeningOrOpen()) return;
  s->removeEventListener(EventType::Click, this, tapOf(k));
  s->buttonMode = false;
  setChildIndex(s, numChildren() - 1);
  setHitClip(true);
  // Until the timeout runs, this mark alone records the tap; for spot 3 setFun then writes 3 to
  // the count.
  values_[k - 1].select = true;
  // Bound to the spot: a scene left within the delay opens nothing.
  services().scheduler.setTimeout(kOpeningDelayMs, Owner(s), [this, s] {
    tween_fun();
    setFun();
    s->gotoAndStop(2);
  });
}

void SceneHub::showZoomControls(bool open) {
  if (LevelDocument* level = levelOf(*this)) level->showSceneArrows(open);
  if (SceneWrapper* w = wrapper()) {
    if (DisplayObject* back = w->backButton()) back->visible = open;
  }
}

void SceneHub::tween_fun() { showZoomControls(true); }

void SceneHub::setFun() {
  for (int k = 1; k <= spotCount(); ++k) {
    if (values_[k - 1].select) topCount() = values_[k - 1].num;
  }
}

void SceneHub::endFun() {
  showZoomControls(false);
  for (int k = 1; k <= spotCount(); ++k) {
    Clip* s = spot(k);
    if (!s) continue;
    values_[k - 1].select = false;
    // Clamped in case children have gone since: a recorded 6 with five children left becomes 4.
    setChildIndex(s, std::min(values_[k - 1].ind, numChildren() - 1));
    s->gotoAndStop(1);
  }
  // Must be 0 before clipFuns1 runs, which would otherwise open the spot again instead of wiring
  // taps.
  topCount() = 0;
  setHitClip(false);
  clipFuns1();
}

void SceneHub::closeSpot() {
  topCount() = 0;
  endFun();
}

// Closes as endFun does, but leaves each spot on the frame it is showing.
void SceneHub::endFun1() {
  for (int k = 1; k <= spotCount(); ++k) {
    Clip* s = spot(k);
    if (!s) continue;
    values_[k - 1].select = false;
    setChildIndex(s, std::min(values_[k - 1].ind, numChildren() - 1));
  }
  showZoomControls(false);
  topCount() = 0;
  setHitClip(false);
  clipFuns1();
}

}  // namespace vel
