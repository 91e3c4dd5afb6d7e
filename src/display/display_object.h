#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "display/event.h"
#include "display/geometry.h"
#include "display/look.h"

namespace vel {

class Clip;
class Container;
class Stage;

// A node of the display tree. The tree owns its objects (shared_ptr from parent
// to child); everything else holds weak references, so an object removed from
// the tree and held by nobody is destroyed, and its handlers, timers and tweens
// with it.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject() = default;
  explicit DisplayObject(Look look) : look(std::move(look)) {}
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  std::string name;
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;  // degrees, clockwise
  double alpha = 1;
  bool visible = true;
  bool mouseEnabled = true;
  bool buttonMode = false;  // hand cursor
  bool tabEnabled = true;
  std::optional<Glow> glow;
  Look look;  // what this object itself draws (beneath its children)

  Container* parent() const { return parent_; }
  Stage* stage() const;
  // The shell's root document: the ancestor placed directly on the stage
  // (nullptr while the object is not on the stage).
  DisplayObject* root() const;
  bool onStage() const { return stage() != nullptr; }
  // Detaches from the parent; returns the owning pointer so a caller may keep it.
  std::shared_ptr<DisplayObject> removeFromParent();

  // Transform from this object's space to its parent's, and to the stage's.
  Matrix matrix() const;
  Matrix concatenatedMatrix() const;
  Point localToGlobal(Point local) const;
  Point globalToLocal(Point global) const;
  // Axis-aligned box of this object's look and visible children in `space`'s
  // coordinates (the stage's when space is nullptr).
  Rect getBounds(const DisplayObject* space) const;
  // Compares stage boxes.
  bool hitTestObject(const DisplayObject& other) const;
  // Stage point against the stage box, or against the exact shapes of the looks
  // of this object and its visible children when shapeFlag is set.
  bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
  // The pointer's last position in this object's coordinates.
  double mouseX() const;
  double mouseY() const;

  // Handlers. See HandlerId for identity; a handler whose owner is a display
  // object is dropped once that owner is destroyed.
  void addEventListener(EventType type, HandlerId id, Handler handler, std::weak_ptr<const void> guard = {});
  template <class T, class C>
  void addEventListener(EventType type, T* owner, void (C::*member)(Event&)) {
    C* self = owner;
    addEventListener(type, HandlerId::ofMember(owner, member), [self, member](Event& e) { (self->*member)(e); },
                     guardOf(owner));
  }
  template <class T, class C>
  void addEventListener(EventType type, T* owner, void (C::*member)()) {
    C* self = owner;
    addEventListener(type, HandlerId::ofMember(owner, member), [self, member](Event&) { (self->*member)(); },
                     guardOf(owner));
  }
  void removeEventListener(EventType type, const HandlerId& id);
  template <class T, class C, class Fn>
  void removeEventListener(EventType type, T* owner, Fn C::*member) {
    removeEventListener(type, HandlerId::ofMember(owner, member));
  }
  bool hasEventListener(EventType type) const;
  bool hasEventListener(EventType type, const HandlerId& id) const;
  template <class T, class C, class Fn>
  bool hasEventListener(EventType type, T* owner, Fn C::*member) const {
    return hasEventListener(type, HandlerId::ofMember(owner, member));
  }
  // Runs this object's handlers for e.type with e.currentTarget set to this.
  void handleEvent(Event& e);
  // How many handlers have run in this process so far: while it stays the
  // same, no handler can have changed anything.
  static std::uint64_t handlersRun();

  // Expires when this object is destroyed; valid from construction on (unlike
  // weak_from_this), so owners can bind handlers, timers and tweens to it.
  std::weak_ptr<const void> lifeGuard() const;

  // Whether a point in this object's coordinates lies on the exact shape of its
  // own look or of a visible descendant's.
  bool covers(Point local) const;

  // Box of this object's own look in its own coordinates (empty when it draws nothing).
  virtual Rect ownBounds() const;
  // Whether a point in this object's coordinates lies on its own look.
  virtual bool ownShapeContains(Point local, bool exact) const;

  virtual Container* asContainer() { return nullptr; }
  virtual const Container* asContainer() const { return nullptr; }
  virtual Clip* asClip() { return nullptr; }
  virtual const Clip* asClip() const { return nullptr; }
  // How messages name this object.
  virtual std::string describe() const;

  // Runs the first-frame scripts of clips in this subtree that have not shown
  // a frame yet (see Clip). Called when the subtree reaches the stage.
  virtual void runPendingFirstFrames() {}

 protected:
  bool isStage_ = false;

 private:
  friend class Container;
  friend class Clip;
  friend class Stage;
  template <class T>
  static std::weak_ptr<const void> guardOf(T* owner) {
    if constexpr (std::is_base_of_v<DisplayObject, T>) {
      return static_cast<const DisplayObject*>(owner)->lifeGuard();
    } else {
      return {};
    }
  }

  struct Listener {
    EventType type;
    HandlerId id;
    std::shared_ptr<Handler> handler;  // shared so a running handler survives its own removal
    std::weak_ptr<const void> guard;
    bool guarded = false;
  };
  // Box of this subtree through `toSpace` (this object's space -> the target space).
  Rect boundsThrough(const Matrix& toSpace) const;
  static bool live(const Listener& l) { return !l.guarded || !l.guard.expired(); }
  // Every object that holds an enter-frame handler, in no order, kept as
  // handlers come and go so that a tick need not visit every object to ask.
  static const std::vector<DisplayObject*>& enterFrameHolders();
  void noteEnterFrameHandlers();
  std::vector<Listener> listeners_;
  int enterFrameSlot_ = -1;  // index in the enter-frame holders; -1 when not there
  Container* parent_ = nullptr;
  // Index of the parent clip's timeline placement that created this object; -1
  // for objects added by code.
  int timelineSlot_ = -1;
  mutable std::shared_ptr<const char> lifeToken_;  // made on first lifeGuard()
};

}  // namespace vel
