#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "display/geometry.h"

namespace vel {

class DisplayObject;

enum class EventType { Press, Release, Click, Move, EnterFrame };

struct Event {
  EventType type = EventType::Press;
  DisplayObject* target = nullptr;         // where the event started
  DisplayObject* currentTarget = nullptr;  // whose handler is running
  Point stagePoint;                        // pointer position in stage units
};

using Handler = std::function<void(Event&)>;

// Who registered a handler and which one: adding a handler with an identity that
// an object already holds adds nothing, and removal uses the same identity. For
// member functions the identity is (object, member pointer), so wiring
// `btn->addEventListener(EventType::Click, this, &Level::playFun)` twice adds one.
struct HandlerId {
  const void* owner = nullptr;
  std::string key;
  bool operator==(const HandlerId&) const = default;

  // The member may be declared in a base class of the owner's type; the identity is
  // the same whichever type the owner is named by.
  template <class T, class C, class Fn>
  static HandlerId ofMember(const T* owner, Fn C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the member must belong to the owner's class");
    std::array<char, sizeof(member)> bytes{};
    std::memcpy(bytes.data(), &member, sizeof(member));
    return {static_cast<const void*>(static_cast<const C*>(owner)),
            std::string(typeid(C).name()) + ":" + std::string(bytes.data(), bytes.size())};
  }
};

}  // namespace vel
