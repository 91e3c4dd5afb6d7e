#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/display_object.h"

namespace vel {

// A display object with ordered children; the last child is drawn on top.
class Container : public DisplayObject {
 public:
  using DisplayObject::DisplayObject;
  ~Container() override;

  // Children of a subtree whose mouseChildren is clear are never pointer
  // targets; the container itself is, for points on them, when mouseEnabled.
  bool mouseChildren = true;
  // A window onto the subtree, in the parent's coordinates: nothing of the
  // subtree shows or takes the pointer outside it. Being the parent's, it
  // stays put while the container moves, so moving the container scrolls
  // its children under it. None: no limit.
  std::optional<Rect> mask;
  // Whether a point in the parent's coordinates lies in the mask (always, without one).
  bool maskAdmits(Point inParent) const { return !mask || mask->contains(inParent); }

  // Pointer input for the whole subtree, the container itself included, on or off.
  void setInputEnabled(bool on) {
    mouseEnabled = on;
    mouseChildren = on;
  }

  // Adding a child that has another parent moves it. Returns the child.
  DisplayObject* addChild(std::shared_ptr<DisplayObject> child);
  DisplayObject* addChildAt(std::shared_ptr<DisplayObject> child, int index);
  // Returns the owning pointer (nullptr, with a content error, if not a child).
  std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
  std::shared_ptr<DisplayObject> removeChildAt(int index);
  void setChildIndex(DisplayObject* child, int index);
  int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
  bool contains(const DisplayObject* descendant) const;  // self included

  int numChildren() const { return static_cast<int>(children_.size()); }
  DisplayObject* getChildAt(int index) const;
  // First child of that name, or nullptr (no error: a plain lookup).
  DisplayObject* getChildByName(const std::string& name) const;
  std::shared_ptr<DisplayObject> sharedChild(const DisplayObject* child) const;
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

  // Named child of the given type; a missing or mistyped child is a content error
  // and gives nullptr.
  template <class T = DisplayObject>
  T* child(const std::string& name) const {
    DisplayObject* found = getChildByName(name);
    T* typed = dynamic_cast<T*>(found);
    if (!typed) reportMissingChild(name, found != nullptr);
    return typed;
  }

  Container* asContainer() override { return this; }
  const Container* asContainer() const override { return this; }
  void runPendingFirstFrames() override;

 protected:
  // Hooks for subclasses that manage timeline children.
  virtual void childRemoved(DisplayObject*) {}
  void reportMissingChild(const std::string& name, bool wrongType) const;
  // Places a child that has no parent at `index` without running first frames.
  void insertChild(std::shared_ptr<DisplayObject> child, int index);
  std::shared_ptr<DisplayObject> detachAt(int index);
  // Whether `child` may be added here: not null, not this, not an ancestor.
  bool acceptable(const DisplayObject* child, const char* operation) const;
  std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace vel
