#include "display/stage.h"

#include <utility>

#include "display/clip.h"

namespace vel {

namespace {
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
      if (!child.visible || !admits(child, p)) continue;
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
  for (const QueuedPointer& q : now) {
    switch (q.action) {
      case PointerAction::Down: pointerDown(q.point.x, q.point.y, q.pointerId); break;
      case PointerAction::Up: pointerUp(q.point.x, q.point.y, q.pointerId); break;
      case PointerAction::Move: pointerMove(q.point.x, q.point.y, q.pointerId); break;
    }
  }
}

DisplayObject* Stage::hitTarget(Point stagePoint) {
  bool covered = false;
  DisplayObject* target = pick(*this, stagePoint, covered);
  return target == this ? nullptr : target;
}

void Stage::pointerDown(double stageX, double stageY, int pointerId) {
  if (!acceptPointer(PointerAction::Down, pointerId)) return;
  pointer_ = {stageX, stageY};
  DisplayObject* target = hitTarget(pointer_);
  pressTarget_ = target ? target->weak_from_this() : std::weak_ptr<DisplayObject>();
  pressOnNothing_ = target == nullptr;
  dispatchAlongPath(EventType::Press, target, pointer_);
}

void Stage::pointerUp(double stageX, double stageY, int pointerId) {
  if (!acceptPointer(PointerAction::Up, pointerId)) return;
  pointer_ = {stageX, stageY};
  std::shared_ptr<DisplayObject> target;
  if (DisplayObject* hit = hitTarget(pointer_)) target = hit->weak_from_this().lock();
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
  dispatchAlongPath(EventType::Move, hitTarget(pointer_), pointer_);
}

void Stage::dispatchAlongPath(EventType type, DisplayObject* target, Point point) {
  Event e{type, target ? target : this, nullptr, point};
  // The target is held for the whole dispatch, so e.target stays valid.
  std::shared_ptr<DisplayObject> holdTarget = target ? target->weak_from_this().lock() : nullptr;
  std::vector<std::weak_ptr<DisplayObject>> path = std::move(path_);  // reused; a nested dispatch gets its own
  path.clear();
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
    if (const Container* inner = child->asContainer()) collectPlaying(*inner, before, out);
  }
}

void collectEnterFrame(const Container& container, List& out) {
  for (const auto& child : container.children()) {
    if (child->hasEventListener(EventType::EnterFrame)) out.emplace_back(child);
    if (const Container* inner = child->asContainer()) collectEnterFrame(*inner, out);
  }
}
}  // namespace

void Stage::advanceClips() {
  List list = std::move(playList_);  // reuses the buffer; a nested call just gets a fresh one
  list.clear();
  collectPlaying(*this, tickStartSerial_, list);
  tickStartSerial_ = kNoTickStart;
  for (const auto& weak : list) {
    auto object = weak.lock();
    if (!object) continue;
    Clip* clip = object->asClip();
    // An earlier move in this pass may have stopped it or taken it off the stage.
    if (clip->playing() && clip->stage() == this) clip->advancePlayhead();
  }
  list.clear();
  playList_ = std::move(list);
}

void Stage::dispatchEnterFrame() {
  List list = std::move(enterFrameList_);
  list.clear();
  collectEnterFrame(*this, list);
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
