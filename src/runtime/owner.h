#pragma once

#include <cstddef>
#include <memory>

namespace vel {

class DisplayObject;

// What a timer or tween lives with. With no owner it lives until it is
// cancelled; with one it is dropped, never run, once the owner is destroyed.
class Owner {
 public:
  Owner() = default;
  Owner(std::nullptr_t) {}
  template <class T>
  Owner(const std::weak_ptr<T>& owner) : ref_(owner), bound_(!isEmpty(owner)) {}
  template <class T>
  Owner(const std::shared_ptr<T>& owner) : ref_(owner), bound_(owner != nullptr) {}
  // Binds to the object's life guard, which works from its construction on and
  // whether or not a shared_ptr holds it.
  Owner(const DisplayObject* object);

  bool bound() const { return bound_; }
  bool gone() const { return bound_ && ref_.expired(); }

 private:
  template <class T>
  static bool isEmpty(const std::weak_ptr<T>& w) {
    // No control block at all, as opposed to one whose object has died.
    std::weak_ptr<T> none;
    return !w.owner_before(none) && !none.owner_before(w);
  }

  std::weak_ptr<const void> ref_;
  bool bound_ = false;
};

}  // namespace vel
