#include "display/stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "display/clip.h"

namespace vel {

namespace {
bool hasChildren(const DisplayObject& o) {
  const Container* container = o.asContainer();
  return container && container->numChildren() > 0;
}

// Whether a point in the parent's space may lie on a childless object: within
// its box mapped forward into that space. No matrix is inverted for the many
// objects the point misses. The box is widened by a hair so that rounding never
// skips a point the exact test in the object's own space would take.
bool mayCover(const DisplayObject& o, Point p) {
  Rect box = o.ownBounds();
  if (box.empty) return false;
  Rect mapped;
  if (o.rotation == 0) {  // most objects: no trigonometry
    double x1 = o.x + o.scaleX * box.x, x2 = o.x + o.scaleX * box.right();
    double y1 = o.y + o.scaleY * box.y, y2 = o.y + o.scaleY * box.bottom();
    mapped = Rect::of(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
  } else {
    mapped = o.matrix().mapRect(box);
  }
  double slack = 1e-9 * (1 + std::abs(mapped.x) + std::abs(mapped.y) + mapped.width + mapped.height);
  return p.x >= mapped.x - slack && p.x <= mapped.right() + slack && p.y >= mapped.y - slack &&
         p.y <= mapped.bottom() + slack;
}

// Whether a point in the parent's coordinates lies where the child may take it.
bool admits(const DisplayObject& child, Point inParent) {
  const Container* container = child.asContainer();
  return !container || container->maskAdmits(inParent);
}

// The target for a point in `o`'s coordinates within o's subtree, or nullptr;
// `covered` tells whether the point lies on anything visible there at all.
DisplayObject* pick(DisplayObject& o, Point p, bool& covered) {
  covered = false;
  Container* container = o.asContainer();
  if (container && !container->mouseChildren) {
    covered = o.covers(p);
    return covered && o.mouseEnabled ? &o : nullptr;
  }
  if (container) {
    const auto& children = container->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      DisplayObject& child = **it;
      if (!child.visible || !admits(child, p) || (!hasChildren(child) && !mayCover(child, p))) continue;
      bool childCovered = false;
      if (DisplayObject* target = pick(child, child.matrix().inverted().apply(p), childCovered)) return target;
      covered = covered || childCovered;
    }
  }
  covered = covered || o.ownShapeContains(p, true);
  return covered && o.mouseEnabled ? &o : nullptr;
}
}  // namespace

Stage::Stage() {
  isStage_ = true;
  name = "stage";
}

bool Stage::acceptPointer(PointerAction action, int pointerId) {
  switch (action) {
    case PointerAction::Down:
      // While finger 1 is down, a press by finger 2 is refused; a repeated press by finger 1 is
      // accepted.
      if (activePointer_ && *activePointer_ != pointerId) return false;
      activePointer_ = pointerId;
      return true;
    case PointerAction::Up:
      if (activePointer_) {
        if (*activePointer_ != pointerId) return false;
        activePointer_.reset();
        return true;
      }
      return pointerId == 0;  // the mouse released after a press we did not see
    case PointerAction::Move:
      // With no pointer down only the mouse, id 0, reports moves.
      return activePointer_ ? *activePointer_ == pointerId : pointerId == 0;
  }
  return false;
}

void Stage::queuePointer(PointerAction action, double stageX, double stageY, int pointerId) {
  queue_.push_back({action, {stageX, stageY}, pointerId});
}

void Stage::dispatchQueuedInput() {
  // Input queued by handlers waits for the next call.
  std::deque<QueuedPointer> now;
  now.swap(queue_);
  bool outer = !sharingPicks_;
  sharingPicks_ = true;
  for (const QueuedPointer& q : now) {
    switch (q.action) {
      case PointerAction::Down: pointerDown(q.point.x, q.point.y, q.pointerId); break;
      case PointerAction::Up: pointerUp(q.point.x, q.point.y, q.pointerId); break;
      case PointerAction::Move: pointerMove(q.point.x, q.point.y, q.pointerId); break;
    }
  }
  if (outer) {
    sharingPicks_ = false;
    sharedPick_.reset();
  }
}

DisplayObject* Stage::hitTarget(Point stagePoint) {
  bool covered = false;
  DisplayObject* target = pick(*this, stagePoint, covered);
  // The search starts at the stage and may return it; callers see that as nullptr, the same as
  // hitting nothing.
  return target == this ? nullptr : target;
}

DisplayObject* Stage::targetAt(Point stagePoint) {
  if (!sharingPicks_) return hitTarget(stagePoint);
  const std::uint64_t runs = handlersRun();
  if (!sharedPick_ || sharedPick_->point != stagePoint || sharedPick_->handlersRun != runs) {
    sharedPick_ = SharedPick{stagePoint, runs, hitTarget(stagePoint)};
  }
  return sharedPick_->target;
}

void Stage::pointerDown(double stageX, double stageY, int pointerId) {
  if (!acceptPointer(PointerAction::Down, pointerId)) return;
  pointer_ = {stageX, stageY};
  DisplayObject* target = targetAt(pointer_);
  pressTarget_ = target ? target->weak_from_this() : std::weak_ptr<DisplayObject>();
  pressOnNothing_ = target == nullptr;
  dispatchAlongPath(EventType::Press, target, pointer_);
}

void Stage::pointerUp(double stageX, double stageY, int pointerId) {
  if (!acceptPointer(PointerAction::Up, pointerId)) return;
  pointer_ = {stageX, stageY};
  std::shared_ptr<DisplayObject> target;
  if (DisplayObject* hit = targetAt(pointer_)) target = hit->weak_from_this().lock();
  std::shared_ptr<DisplayObject> pressed = pressTarget_.lock();
  bool clicked = target ? pressed == target : pressOnNothing_;
  pressTarget_.reset();
  pressOnNothing_ = false;
  Point at = pointer_;
  dispatchAlongPath(EventType::Release, target.get(), at);
  // A release handler may have taken the target off the stage: then no click.
  if (clicked && (!target || target->stage() == this)) dispatchAlongPath(EventType::Click, target.get(), at);
}

void Stage::pointerMove(double stageX, double stageY, int pointerId) {
  if (!acceptPointer(PointerAction::Move, pointerId)) return;
  pointer_ = {stageX, stageY};
  dispatchAlongPath(EventType::Move, targetAt(pointer_), pointer_);
}

void Stage::dispatchAlongPath(EventType type, DisplayObject* target, Point point) {
  Event e{type, target ? target : this, nullptr, point};
  // The target is held for the whole dispatch, so e.target stays valid.
  std::shared_ptr<DisplayObject> holdTarget = target ? target->weak_from_this().lock() : nullptr;
  std::vector<std::weak_ptr<DisplayObject>> path = std::move(path_);  // reused; a nested dispatch gets its own
  path.clear();
  // The stage is left out and called directly after the loop, so with no target the path is empty
  // and the stage alone gets the event.
  for (DisplayObject* o = target; o && o != this; o = o->parent()) path.push_back(o->weak_from_this());
  for (const auto& weak : path) {
    if (auto o = weak.lock()) o->handleEvent(e);
  }
  handleEvent(e);
  path.clear();
  path_ = std::move(path);
}

void Stage::beginTick() { tickStartSerial_ = Clip::nextCreationSerial(); }

namespace {
using List = std::vector<std::weak_ptr<DisplayObject>>;

// Pre-order, so parents come before their children.
void collectPlaying(const Container& container, std::uint64_t before, List& out) {
  for (const auto& child : container.children()) {
    if (const Clip* clip = child->asClip(); clip && clip->playing() && clip->creationSerial() < before) {
      out.emplace_back(child);
    }
    // The descent does not depend on the clip above, so children of a stopped clip go on playing.
    if (const Container* inner = child->asContainer()) collectPlaying(*inner, before, out);
  }
}

// The child indices from the stage down to `o`: sorting by them puts objects
// in tree order, each before its own subtree.
std::vector<int> treePosition(const DisplayObject& o) {
  std::vector<int> position;
  for (const DisplayObject* at = &o; at->parent(); at = at->parent()) {
    position.push_back(at->parent()->getChildIndex(at));
  }
  std::reverse(position.begin(), position.end());
  return position;
}
}  // namespace

void Stage::advanceClips() {
  List list = std::move(playList_);  // reuses the buffer; a nested call just gets a fresh one
  list.clear();
  collectPlaying(*this, tickStartSerial_, list);
  // The mark serves one pass. Reset to the largest value, it lets a later call without beginTick
  // take clips of practically any serial.
  tickStartSerial_ = kNoTickStart;
  for (const auto& weak : list) {
    auto object = weak.lock();
    if (!object) continue;
    Clip* clip = object->asClip();
    // An earlier move in this pass may have stopped it or taken it off the stage.
    if (clip->playing() && clip->stage() == this) clip->advancePlayhead();
  }
  // Clearing drops the weak pointers but keeps the capacity, which then goes back to the member
  // for the next tick.
  list.clear();
  playList_ = std::move(list);
}

void Stage::dispatchEnterFrame() {
  List list = std::move(enterFrameList_);
  list.clear();
  std::vector<std::pair<std::vector<int>, DisplayObject*>> holders;
  for (DisplayObject* o : enterFrameHolders()) {
    if (o != this && o->hasEventListener(EventType::EnterFrame) && o->stage() == this) {
      holders.emplace_back(treePosition(*o), o);
    }
  }
  std::sort(holders.begin(), holders.end());
  for (const auto& [position, o] : holders) list.emplace_back(o->weak_from_this());
  if (hasEventListener(EventType::EnterFrame)) {
    Event e{EventType::EnterFrame, this, this, pointer_};
    handleEvent(e);
  }
  for (const auto& weak : list) {
    auto object = weak.lock();
    if (!object || object->stage() != this) continue;
    Event e{EventType::EnterFrame, object.get(), object.get(), pointer_};
    object->handleEvent(e);
  }
  list.clear();
  enterFrameList_ = std::move(list);
}

}  // namespace vel
