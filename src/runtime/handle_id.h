#pragma once

#include <cstdint>

namespace vel {

// The identity of a timer or tween; the default value names nothing. Values are
// never reused, so a stale id can be cancelled or tested without harm.
template <class Tag>
struct HandleId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const HandleId&) const = default;
};

}  // namespace vel
