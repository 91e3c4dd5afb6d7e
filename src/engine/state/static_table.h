#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "runtime/store.h"
#include "runtime/value.h"

namespace vel {

class DisplayObject;

// A static that names a live clip of one run; it never outlives the clip.
using ClipRef = std::weak_ptr<DisplayObject>;

// How a static takes part in the level's save.
enum class Saving {
  saved,            // written by saveStatics and read back by loadStatics
  savedByDocument,  // the level document writes it among its own keys; loadStatics reads it back
  savedAsNull,      // names a live object: written as null at its place, never read back
  notSaved,         // neither written nor read
};

using StaticTarget = std::variant<bool*, int*, double*, std::string*, List*, ClipRef*>;
using StaticValue = std::variant<bool, int, double, std::string, List, ClipRef>;

struct StaticEntry {
  std::string name;
  StaticTarget target;
  StaticValue start;
  Saving saving;
};

// The word for a static's type in traces: "Boolean", "int", "real", "text", "list", "clip".
const char* typeWord(const StaticTarget& target);
template <class T>
const char* typeWord() {
  return typeWord(StaticTarget(static_cast<T*>(nullptr)));
}
// The word for a stored value's type in traces: "null", "Boolean", "integer", ...
const char* valueWord(const Value& value);

// Every number the game keeps (scores, counts, frames, seconds) stays far inside
// this; a stored number beyond it is not the game's own, and the steps that
// count on from it (a score's points each second) would overflow.
inline constexpr double kStoredNumberLimit = 1e9;
// A stored value or list entry as a whole number within that limit; false for
// anything else.
bool storedWholeNumber(const Scalar& value, int& number);
bool storedWholeNumber(const Value& value, int& number);

// The value a target is stored as (a live clip as null).
Value storedForm(const StaticTarget& target);
// Takes a stored value into the target when it is of the target's type and in
// range (a number that converts exactly counts; numbers within
// kStoredNumberLimit, reals finite; a list holds only texts and such whole
// numbers); otherwise leaves the target and gives false.
bool takeStored(const StaticTarget& target, const Value& value);

template <class T>
StaticEntry staticEntry(std::string name, T* target, Saving saving, T start) {
  return StaticEntry{std::move(name), target, StaticValue(std::in_place_type<T>, std::move(start)), saving};
}

// A hub's list of live spots: an empty text at index 0, then first..last.
List spotList(int first, int last);
// An empty text at index 0, then the given numbers.
List numberList(std::initializer_list<int> numbers);

// The statics of one level's state store, as its declaration lists them (save
// order), with what the store does to all of them at once.
class StaticTable {
 public:
  StaticTable(std::string owner, std::vector<StaticEntry> entries);

  const std::vector<StaticEntry>& entries() const { return entries_; }
  // The static of that name, or nullptr after a content error.
  const StaticEntry* entry(std::string_view name) const;
  // The static of that name and type; after a content error, a scratch value
  // holding T's default, which nothing else reads.
  template <class T>
  T& ref(std::string_view name) const;

  void reset() const;
  // Writes every static that saveStatics owns, in save order.
  void save(Store& store) const;
  // Reads back every saved static the store holds. A value of the wrong type
  // is traced and ignored: the static keeps what it had.
  void load(const Store& store) const;
  // The keys save writes, in order.
  const std::vector<std::string>& savedNames() const { return savedNames_; }

 private:
  const StaticEntry* find(std::string_view name) const;
  void reportWrongType(const StaticEntry& found, const char* wanted) const;

  std::string owner_;
  std::vector<StaticEntry> entries_;
  std::unordered_map<std::string_view, std::size_t> byName_;
  std::vector<std::string> savedNames_;
};

template <class T>
T& StaticTable::ref(std::string_view name) const {
  static T scratch;
  if (const StaticEntry* found = entry(name)) {
    if (auto* target = std::get_if<T*>(&found->target)) return **target;
    reportWrongType(*found, typeWord<T>());
  }
  scratch = T{};
  return scratch;
}

}  // namespace vel
