/*
 * Reads, writes, compares and describes level statics whatever their type, by visiting the typed
 * pointer or value each StaticEntry holds. unlike and changed both build their test values through
 * shifted; put writes such a value, current reads it back and same judges the result. TraceLines
 * gathers the messages of one trace channel between its construction and its destruction.
 */
#include "state_store_levels.h"

#include <sstream>
#include <type_traits>

namespace vel::testing {
namespace {

// A ClipRef does not keep its clip alive, so the function's static pointer does; otherwise the
// reference would expire at once.
std::shared_ptr<DisplayObject> someClip() {
  static auto clip = std::make_shared<DisplayObject>();
  return clip;
}

}  // namespace

StaticValue current(const StaticEntry& entry) {
  return std::visit([](auto* target) { return StaticValue(*target); }, entry.target);
}

// The value must hold exactly the static's type: std::get throws std::bad_variant_access on any
// other, with no conversion from int to double.
void put(const StaticEntry& entry, const StaticValue& value) {
  std::visit([&](auto* target) { *target = std::get<std::remove_pointer_t<decltype(target)>>(value); },
             entry.target);
}

namespace {

// With index 3 and pass 1, an int that starts at 0 becomes 0 + 100 + 3 + 1 = 104 and a real
// becomes 103.5. The added 1 and 0.5 keep index 0 in pass 0 from landing on the start value.
StaticValue shifted(const StaticEntry& entry, std::size_t index, int pass, bool flipFlag) {
  const auto n = static_cast<int>(index);
  return std::visit(
      [&](const auto& start) -> StaticValue {
        using T = std::decay_t<decltype(start)>;
        if constexpr (std::is_same_v<T, bool>) return flipFlag ? !start : start;
        else if constexpr (std::is_same_v<T, int>) return start + 100 * pass + n + 1;
        else if constexpr (std::is_same_v<T, double>) return start + 100 * pass + n + 0.5;
        else if constexpr (std::is_same_v<T, std::string>) return start + "f" + std::to_string(n + pass);
        else if constexpr (std::is_same_v<T, List>) {
          List list = start;
          list.emplace_back(static_cast<std::int64_t>(n + pass));
          list.emplace_back(std::string("x"));
          return list;
        } else {
          return ClipRef(someClip());
        }
      },
      entry.start);
}

}  // namespace

StaticValue unlike(const StaticEntry& entry, std::size_t index) { return shifted(entry, index, 0, true); }

StaticValue changed(const StaticEntry& entry, std::size_t index, int pass) {
  return shifted(entry, index, pass, (index + pass) % 2 == 0);
}

bool same(const StaticValue& a, const StaticValue& b) {
  if (a.index() != b.index()) return false;
  return std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        const T& y = std::get<T>(b);
        // Weak references have no ==, so the locked pointers are compared; two empty or expired
        // references count as the same.
        if constexpr (std::is_same_v<T, ClipRef>) return x.lock() == y.lock();
        else return x == y;
      },
      a);
}

std::string describe(const StaticValue& value) {
  std::ostringstream out;
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) out << (v ? "true" : "false");
        else if constexpr (std::is_same_v<T, std::string>) out << '"' << v << '"';
        else if constexpr (std::is_same_v<T, List>) out << "list of " << v.size();
        else if constexpr (std::is_same_v<T, ClipRef>) out << (v.expired() ? "no clip" : "a clip");
        else out << v;
      },
      value);
  return out.str();
}

std::vector<StaticValue> snapshotAll() {
  std::vector<StaticValue> values;
  for (const LevelStore& level : allLevels())
    for (const StaticEntry& entry : level.statics().entries()) values.push_back(current(entry));
  return values;
}

TraceLines::TraceLines(std::string channel) : channel_(std::move(channel)) {
  // The listener captures this, so it has to be removed before the object goes, and the object
  // must not be copied.
  id_ = Trace::addListener([this](const std::string& channel, const std::string& message) {
    if (channel == channel_) lines_.push_back(message);
  });
}

TraceLines::~TraceLines() { Trace::removeListener(id_); }

bool TraceLines::mention(const std::string& fragment) const {
  for (const auto& line : lines_)
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace vel::testing
