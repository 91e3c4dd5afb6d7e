#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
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

  template <class T, class Fn>
  static HandlerId ofMember(const T* owner, Fn T::*member) {
    std::array<char, sizeof(member)> bytes{};
    std::memcpy(bytes.data(), &member, sizeof(member));
    return {owner, std::string(typeid(T).name()) + ":" + std::string(bytes.data(), bytes.size())};
  }
};

}  // namespace vel
