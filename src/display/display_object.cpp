/*
 * Gives every display object its place in the tree, its coordinate conversions, its hit tests and
 * its event listeners. Geometry rests on concatenatedMatrix(), which climbs the parents up to the
 * stage; bounds and hit tests then go down through the visible children. Listeners sit in a list
 * per object, and each object with an enter-frame listener is also entered in one list shared by
 * the whole program, which has to be updated whenever listeners_ changes.
 */
#include "display/display_object.h"

#include <algorithm>

#include "display/container.h"
#include "display/stage.h"

namespace vel {

namespace {
// Tells a guard that was never set from one whose owner has died, which expired() cannot do: both
// are expired, but only the first shares the ownership order of a default weak_ptr.
bool isEmpty(const std::weak_ptr<const void>& w) {
  std::weak_ptr<const void> none;
  return !w.owner_before(none) && !none.owner_before(w);
}
}  // namespace

namespace {
std::vector<DisplayObject*>& holders() {
  // Never destroyed: objects may outlive static destruction's order.
  static auto* all = new std::vector<DisplayObject*>;
  return *all;
}

std::uint64_t handlerRuns = 0;
}  // namespace

DisplayObject::~DisplayObject() {
  // Cleared first, so that the next call finds no enter-frame listener and takes this object off
  // the shared list, which would otherwise keep a dangling pointer.
  listeners_.clear();
  noteEnterFrameHandlers();
}

const std::vector<DisplayObject*>& DisplayObject::enterFrameHolders() { return holders(); }

std::uint64_t DisplayObject::handlersRun() { return handlerRuns; }

void DisplayObject::noteEnterFrameHandlers() {
  bool holds = std::any_of(listeners_.begin(), listeners_.end(),
                           [](const Listener& l) { return l.type == EventType::EnterFrame; });
  std::vector<DisplayObject*>& all = holders();
  // enterFrameSlot_ is this object's index in the shared list, or -1 when it is not in it.
  if (holds && enterFrameSlot_ < 0) {
    enterFrameSlot_ = static_cast<int>(all.size());
    all.push_back(this);
  } else if (!holds && enterFrameSlot_ >= 0) {
    // The last holder takes this one's place.
    all[enterFrameSlot_] = all.back();
    // With A, B, C in slots 0 to 2, removing A puts C in slot 0 and leaves C, B, so the list keeps
    // no fixed order. If this object is itself the last, it is written over itself, which is why
    // its slot becomes -1 only at the end.
    all[enterFrameSlot_]->enterFrameSlot_ = enterFrameSlot_;
    all.pop_back();
    enterFrameSlot_ = -1;
  }
}

Stage* DisplayObject::stage() const {
  const DisplayObject* top = this;
  while (top->parent_) top = top->parent_;
  // The cast relies on isStage_ being set on Stage objects alone.
  return top->isStage_ ? static_cast<Stage*>(const_cast<DisplayObject*>(top)) : nullptr;
}

DisplayObject* DisplayObject::root() const {
  if (isStage_) return const_cast<DisplayObject*>(this);
  const DisplayObject* o = this;
  while (o->parent_ && !o->parent_->isStage_) o = o->parent_;
  // Without a parent here the climb ended at the top of a tree that is on no stage, so there is no
  // root.
  return o->parent_ ? const_cast<DisplayObject*>(o) : nullptr;
}

std::shared_ptr<DisplayObject> DisplayObject::removeFromParent() {
  // Gives the owning pointer in both cases; if nobody else holds the object, dropping the result
  // destroys it.
  if (!parent_) return weak_from_this().lock();
  return parent_->removeChild(this);
}

Matrix DisplayObject::matrix() const { return Matrix::fromTransform(x, y, scaleX, scaleY, rotation); }

// Stage space is the stage's own: the stage's transform is not applied.
Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m;
  // Each parent is multiplied on the left, so a point passes through the object's own transform
  // first and the outermost one last.
  for (const DisplayObject* o = this; o && !o->isStage_; o = o->parent_) m = o->matrix() * m;
  return m;
}

Point DisplayObject::localToGlobal(Point local) const { return concatenatedMatrix().apply(local); }
Point DisplayObject::globalToLocal(Point global) const { return concatenatedMatrix().inverted().apply(global); }

Rect DisplayObject::boundsThrough(const Matrix& toSpace) const {
  Rect r = toSpace.mapRect(ownBounds());
  if (const Container* c = asContainer()) {
    for (const auto& child : c->children()) {
      // The child's matrix is applied before toSpace, which carries its box straight to the target
      // space. Mapping box by box in this way stays tighter under rotation than mapping one box
      // around them all.
      if (child->visible) r = r.united(child->boundsThrough(toSpace * child->matrix()));
    }
  }
  return r;
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
  Matrix toSpace = concatenatedMatrix();
  // Goes through stage space: up from this object, then down into space by the inverse. Null means
  // stage space itself.
  if (space) toSpace = space->concatenatedMatrix().inverted() * toSpace;
  return boundsThrough(toSpace);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

bool DisplayObject::covers(Point local) const {
  if (ownShapeContains(local, true)) return true;
  if (const Container* c = asContainer()) {
    for (const auto& child : c->children()) {
      if (child->visible && child->covers(child->matrix().inverted().apply(local))) return true;
    }
  }
  return false;
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
  if (!shapeFlag) return getBounds(nullptr).contains({stageX, stageY});
  // The point is taken into local space once; covers() then takes it on into each child's space.
  return covers(globalToLocal({stageX, stageY}));
}

double DisplayObject::mouseX() const {
  const Stage* s = stage();
  return globalToLocal(s ? s->pointer() : Point{}).x;
}

double DisplayObject::mouseY() const {
  const Stage* s = stage();
  return globalToLocal(s ? s->pointer() : Point{}).y;
}

void DisplayObject::addEventListener(EventType type, HandlerId id, Handler handler, std::weak_ptr<const void> guard) {
  if (!handler) return;
  bool guarded = !isEmpty(guard);
  if (guarded && guard.expired()) return;  // the owner is already gone
  // Dead listeners go before the search for duplicates, so that one with the same id cannot keep
  // the new handler out.
  std::erase_if(listeners_, [](const Listener& l) { return !live(l); });
  for (const Listener& l : listeners_) {
    // The same type and id again keeps the handler already there; the new one is dropped.
    if (l.type == type && l.id == id) return;
  }
  // The handler is held by a shared pointer so that handleEvent can keep it alive while it runs,
  // even if it removes itself.
  listeners_.push_back({type, std::move(id), std::make_shared<Handler>(std::move(handler)), std::move(guard), guarded});
  noteEnterFrameHandlers();
}

void DisplayObject::removeEventListener(EventType type, const HandlerId& id) {
  std::erase_if(listeners_, [&](const Listener& l) { return !live(l) || (l.type == type && l.id == id); });
  noteEnterFrameHandlers();
}

bool DisplayObject::hasEventListener(EventType type) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.type == type && live(l); });
}

bool DisplayObject::hasEventListener(EventType type, const HandlerId& id) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.type == type && l.id == id && live(l); });
}

void DisplayObject::handleEvent(Event& e) {
  // Handlers may remove this object from the tree; it must outlive them.
  std::shared_ptr<DisplayObject> hold = weak_from_this().lock();
  // Taken first, so a handler added now waits for the next event. Most objects
  // hold one handler per type, which needs no list.
  std::shared_ptr<Handler> first;
  std::vector<std::shared_ptr<Handler>> more;
  for (const Listener& l : listeners_) {
    if (l.type != e.type || !live(l)) continue;
    if (!first) {
      first = l.handler;
    } else {
      more.push_back(l.handler);
    }
  }
  // Looks the handler up again before each run, since an earlier one may have changed listeners_.
  // It compares pointers, so a handler removed and added again during the dispatch counts as new
  // and waits for the next event.
  auto run = [&](const std::shared_ptr<Handler>& handler) {
    // A handler removed, or whose owner died, during this dispatch does not run.
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [&](const Listener& l) { return l.handler == handler; });
    if (it == listeners_.end() || !live(*it)) return;
    e.currentTarget = this;
    ++handlerRuns;
    (*handler)(e);
  };
  if (first) run(first);
  for (const auto& handler : more) run(handler);
}

std::weak_ptr<const void> DisplayObject::lifeGuard() const {
  // Made on first request. The token belongs to this object, so guards taken from it can expire
  // when the object dies.
  if (!lifeToken_) lifeToken_ = std::make_shared<const char>('\0');
  return lifeToken_;
}

Rect DisplayObject::ownBounds() const {
  if (!look.drawsSomething()) return {};
  return Rect::of(look.x, look.y, look.width, look.height);
}

bool DisplayObject::ownShapeContains(Point local, bool exact) const {
  if (!look.drawsSomething()) return false;
  Rect box = Rect::of(look.x, look.y, look.width, look.height);
  if (!box.contains(local)) return false;
  if (!exact || look.shape != Look::Shape::Ellipse) return true;
  // A flat ellipse contains nothing, and the radii below must not be zero.
  if (look.width <= 0 || look.height <= 0) return false;
  double rx = look.width / 2, ry = look.height / 2;
  // Scales the ellipse to a unit circle. In a 100 by 50 look at the origin, (5, 5) gives -0.9 and
  // -0.8; the squares add up to 1.45, so the point is in the box but outside the ellipse.
  double dx = (local.x - (look.x + rx)) / rx, dy = (local.y - (look.y + ry)) / ry;
  return dx * dx + dy * dy <= 1;
}

std::string DisplayObject::describe() const { return name.empty() ? "an unnamed object" : "'" + name + "'"; }

}  // namespace vel
