/*
 * Keeps the ordered list of owned children and each child's parent_ pointer in step. The public
 * calls check their arguments first and, when these are wrong, report a content error and leave
 * the tree as it was. The changes then go through insertChild and detachAt, which check nothing
 * themselves, while reordering rotates the list and calls no hook. A child that joins a container
 * on the stage runs the first frames waiting in its subtree once it is in place.
 */
#include "display/container.h"

#include <algorithm>

#include "display/content_error.h"

namespace vel {

Container::~Container() {
  // Children that someone else still holds outlive their parent.
  for (auto& child : children_) {
    // parent_ is a plain pointer, so a surviving child would otherwise climb into freed memory.
    // childRemoved is not called here.
    child->parent_ = nullptr;
    child->timelineSlot_ = -1;
  }
}

// Climbs from this container to the top, so both the container itself and its ancestors are
// refused. A loop in the tree would make each walk along parent_ endless.
bool Container::acceptable(const DisplayObject* child, const char* operation) const {
  if (!child) {
    reportContentError(describe() + ": " + operation + " of no object");
    return false;
  }
  for (const DisplayObject* o = this; o; o = o->parent_) {
    if (o == child) {
      reportContentError(describe() + ": " + operation + " of " + child->describe() + ", which holds it");
      return false;
    }
  }
  return true;
}

// The child must have no parent, and `index` must lie in 0..numChildren().
void Container::insertChild(std::shared_ptr<DisplayObject> child, int index) {
  child->parent_ = this;
  children_.insert(children_.begin() + index, std::move(child));
}

// Needs a valid index. The returned pointer keeps the child alive through the hook, even if the
// list was its last owner.
std::shared_ptr<DisplayObject> Container::detachAt(int index) {
  std::shared_ptr<DisplayObject> child = std::move(children_[index]);
  children_.erase(children_.begin() + index);
  child->parent_ = nullptr;
  // The hook sees the child already out of the list and without a parent, but with timelineSlot_
  // still set, so a subclass can tell which placement it filled. Clearing the slot first would
  // lose that.
  childRemoved(child.get());
  child->timelineSlot_ = -1;
  return child;
}

DisplayObject* Container::addChild(std::shared_ptr<DisplayObject> child) {
  if (child && child->parent_ == this) {
    // The count already includes this child, so the top is numChildren() - 1; a newcomer goes in
    // at numChildren().
    setChildIndex(child.get(), numChildren() - 1);
    return child.get();
  }
  return addChildAt(std::move(child), numChildren());
}

DisplayObject* Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
  if (!acceptable(child.get(), "addChildAt")) return nullptr;
  // For a child already here the largest index is one lower than for a newcomer. A bad index is
  // reported by setChildIndex, and the child is still returned.
  if (child->parent_ == this) {
    setChildIndex(child.get(), index);
    return child.get();
  }
  if (index < 0 || index > numChildren()) {
    reportContentError(describe() + ": addChildAt(" + child->describe() + ", " + std::to_string(index) +
                       "): index out of range 0.." + std::to_string(numChildren()));
    return nullptr;
  }
  // Detached only after the checks, so a refused call leaves the child with its old parent.
  if (Container* old = child->parent_) old->detachAt(old->getChildIndex(child.get()));
  DisplayObject* added = child.get();
  insertChild(std::move(child), index);
  if (onStage()) added->runPendingFirstFrames();
  return added;
}

std::shared_ptr<DisplayObject> Container::removeChild(DisplayObject* child) {
  int index = getChildIndex(child);
  if (index < 0) {
    reportContentError(describe() + ": removeChild(" + (child ? child->describe() : "no object") +
                       "): not a child");
    return nullptr;
  }
  return detachAt(index);
}

std::shared_ptr<DisplayObject> Container::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) {
    reportContentError(describe() + ": removeChildAt(" + std::to_string(index) + "): index out of range");
    return nullptr;
  }
  return detachAt(index);
}

void Container::setChildIndex(DisplayObject* child, int index) {
  int from = getChildIndex(child);
  if (from < 0) {
    reportContentError(describe() + ": setChildIndex(" + (child ? child->describe() : "no object") +
                       "): not a child");
    return;
  }
  if (index < 0 || index >= numChildren()) {
    reportContentError(describe() + ": setChildIndex(" + child->describe() + ", " + std::to_string(index) +
                       "): index out of range 0.." + std::to_string(numChildren() - 1));
    return;
  }
  // Only the stretch between the two places shifts. With A B C D, moving index 0 to 2 gives B C A
  // D, and moving 3 to 1 gives A D B C. Equal indices change nothing.
  auto first = children_.begin();
  if (index > from) {
    std::rotate(first + from, first + from + 1, first + index + 1);
  } else {
    std::rotate(first + index, first + from, first + from + 1);
  }
}

int Container::getChildIndex(const DisplayObject* child) const {
  if (!child || child->parent_ != this) return -1;
  for (int i = 0; i < numChildren(); ++i) {
    if (children_[i].get() == child) return i;
  }
  return -1;
}

bool Container::contains(const DisplayObject* descendant) const {
  for (const DisplayObject* o = descendant; o; o = o->parent_) {
    if (o == this) return true;
  }
  return false;
}

DisplayObject* Container::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) {
    reportContentError(describe() + ": getChildAt(" + std::to_string(index) + "): index out of range");
    return nullptr;
  }
  return children_[index].get();
}

DisplayObject* Container::getChildByName(const std::string& name) const {
  for (const auto& child : children_) {
    if (child->name == name) return child.get();
  }
  return nullptr;
}

std::shared_ptr<DisplayObject> Container::sharedChild(const DisplayObject* child) const {
  int index = getChildIndex(child);
  return index < 0 ? nullptr : children_[index];
}

void Container::reportMissingChild(const std::string& name, bool wrongType) const {
  reportContentError(describe() + (wrongType ? ": child '" + name + "' is not of the type asked for"
                                             : ": no child named '" + name + "'"));
}

void Container::runPendingFirstFrames() {
  // Scripts may change the children; visit the ones present now that stay.
  std::vector<std::weak_ptr<DisplayObject>> now(children_.begin(), children_.end());
  // Weak entries do not keep a removed child alive, while the locked pointer holds the visited one
  // until its scripts return. The parent check skips a child that an earlier script moved
  // elsewhere.
  for (const auto& weak : now) {
    auto child = weak.lock();
    if (child && child->parent_ == this) child->runPendingFirstFrames();
  }
}

}  // namespace vel
