/*
 * Copies a level's statics between their live variables, their start values and a store. Each
 * StaticEntry holds a typed pointer to its variable, so reset, save and load walk the entries in
 * declaration order and visit that pointer to choose the conversion. Saving goes through
 * storedForm, loading through takeStored, which checks a value before it touches the variable.
 * Lookups by name use an index built once in the constructor. The table owns no statics: its const
 * methods still change them through the pointers.
 */
#include "engine/state/static_table.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

#include "runtime/trace.h"

namespace vel {
namespace {

// Depends on the template argument, so the static_assert in takeStored fires only when a target
// type has no branch of its own.
template <class>
inline constexpr bool kAlwaysFalse = false;

// The limit also fits a 32-bit int, so a number that passes can be cast without overflow.
bool inStoredRange(double d) { return d >= -kStoredNumberLimit && d <= kStoredNumberLimit; }

// Our own writer stores whole numbers as integers and reals as reals, but a
// number that converts exactly is the same number either way.
template <class Stored>
std::optional<int> asInt(const Stored& value) {
  if (auto* i = std::get_if<std::int64_t>(&value)) {
    if (!inStoredRange(static_cast<double>(*i))) return std::nullopt;
    return static_cast<int>(*i);
  }
  if (auto* d = std::get_if<double>(&value)) {
    // The checks come before the cast, since casting a double that int cannot hold is undefined.
    // So 3.0 gives 3, while 3.5 and 2e9 give nothing.
    if (!std::isfinite(*d) || std::trunc(*d) != *d || !inStoredRange(*d)) return std::nullopt;
    return static_cast<int>(*d);
  }
  return std::nullopt;
}

// NaN fails the range check too.
std::optional<double> asReal(const Value& value) {
  if (auto* d = std::get_if<double>(&value)) {
    if (!inStoredRange(*d)) return std::nullopt;
    return *d;
  }
  if (auto* i = std::get_if<std::int64_t>(&value)) {
    if (!inStoredRange(static_cast<double>(*i))) return std::nullopt;
    return static_cast<double>(*i);
  }
  return std::nullopt;
}

// The lists are hub spot lists and held items: texts, and numbers that are
// whole and in range.
bool isNumberOrTextList(const List& list) {
  // The empty text that spotList and numberList put at index 0 passes as a text.
  for (const Scalar& element : list)
    if (!std::holds_alternative<std::string>(element) && !asInt(element)) return false;
  return true;
}

// Leaves number untouched on failure, so a caller may preset a default.
template <class Stored>
bool storedWholeNumberOf(const Stored& value, int& number) {
  auto whole = asInt(value);
  if (whole) number = *whole;
  return whole.has_value();
}

}  // namespace

bool storedWholeNumber(const Scalar& value, int& number) { return storedWholeNumberOf(value, number); }
bool storedWholeNumber(const Value& value, int& number) { return storedWholeNumberOf(value, number); }

const char* valueWord(const Value& value) {
  // Indexed by the variant's index, so the words must keep the order of Value's alternatives.
  static constexpr const char* words[] = {"null", "Boolean", "integer", "real", "text", "list"};
  return words[value.index()];
}

Value storedForm(const StaticTarget& target) {
  return std::visit(
      [](auto* p) -> Value {
        using T = std::remove_pointer_t<decltype(p)>;
        // Widened because asInt looks for whole numbers as int64.
        if constexpr (std::is_same_v<T, int>) return static_cast<std::int64_t>(*p);
        else if constexpr (std::is_same_v<T, ClipRef>) return std::monostate{};  // nothing to keep of a live clip
        else return *p;
      },
      target);
}

// The result tells load whether to trace the value as ignored.
bool takeStored(const StaticTarget& target, const Value& value) {
  return std::visit(
      [&](auto* p) -> bool {
        using T = std::remove_pointer_t<decltype(p)>;
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
          // Needs the exact type: a stored 1 is not taken for a Boolean.
          auto* stored = std::get_if<T>(&value);
          if (stored) *p = *stored;
          return stored != nullptr;
        } else if constexpr (std::is_same_v<T, int>) {
          auto number = asInt(value);
          if (number) *p = *number;
          return number.has_value();
        } else if constexpr (std::is_same_v<T, double>) {
          auto number = asReal(value);
          if (number) *p = *number;
          return number.has_value();
        } else if constexpr (std::is_same_v<T, List>) {
          auto* stored = std::get_if<List>(&value);
          // The whole list is checked before the assignment, so one bad element leaves the old
          // list intact.
          if (!stored || !isNumberOrTextList(*stored)) return false;
          *p = *stored;
          return true;
        } else if constexpr (std::is_same_v<T, ClipRef>) {
          return false;  // live objects never come from a store
        } else {
          static_assert(kAlwaysFalse<T>);
        }
      },
      target);
}

const char* typeWord(const StaticTarget& target) {
  // Must keep the order of StaticTarget's alternatives.
  static constexpr const char* words[] = {"Boolean", "int", "real", "text", "list", "clip"};
  return words[target.index()];
}

// For example, spotList(3, 5) gives "", 3, 4, 5; when first is above last, only the empty text
// remains.
List spotList(int first, int last) {
  List list{std::string()};
  for (int spot = first; spot <= last; ++spot) list.emplace_back(static_cast<std::int64_t>(spot));
  return list;
}

List numberList(std::initializer_list<int> numbers) {
  List list{std::string()};
  for (int number : numbers) list.emplace_back(static_cast<std::int64_t>(number));
  return list;
}

StaticTable::StaticTable(std::string owner, std::vector<StaticEntry> entries)
    : owner_(std::move(owner)), entries_(std::move(entries)) {
  // entries_ no longer moves, so views of its names stay valid.
  byName_.reserve(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // On a duplicate name emplace keeps the first entry, so lookups reach that one, though save
    // and load still visit both.
    byName_.emplace(entries_[i].name, i);
    if (entries_[i].saving == Saving::saved || entries_[i].saving == Saving::savedAsNull)
      savedNames_.push_back(entries_[i].name);
  }
}

const StaticEntry* StaticTable::find(std::string_view name) const {
  auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : &entries_[found->second];
}

const StaticEntry* StaticTable::entry(std::string_view name) const {
  const StaticEntry* found = find(name);
  if (!found) Trace::contentError(owner_ + " has no static \"" + std::string(name) + "\"");
  return found;
}

void StaticTable::reportWrongType(const StaticEntry& found, const char* wanted) const {
  Trace::contentError(owner_ + "::" + found.name + " is of type " + typeWord(found.target) + ", asked for as " +
                      wanted);
}

void StaticTable::reset() const {
  // The target's type selects the start value; std::get throws if the two differ, which
  // staticEntry prevents by building both from one T.
  for (const StaticEntry& e : entries_)
    std::visit([&](auto* p) { *p = std::get<std::remove_pointer_t<decltype(p)>>(e.start); }, e.target);
}

void StaticTable::save(Store& store) const {
  for (const StaticEntry& e : entries_)
    if (e.saving == Saving::saved) store.set(e.name, storedForm(e.target));
    else if (e.saving == Saving::savedAsNull) store.set(e.name, std::monostate{});
}

void StaticTable::load(const Store& store) const {
  for (const StaticEntry& e : entries_) {
    if (e.saving != Saving::saved && e.saving != Saving::savedByDocument) continue;
    std::optional<Value> stored = store.get(e.name);
    // A missing key leaves the static as it is, not at its start value; starting from defaults
    // takes a reset first.
    if (!stored) continue;
    if (!takeStored(e.target, *stored))
      Trace::line("save", owner_ + ": ignored stored \"" + e.name + "\": " + valueWord(*stored) +
                              " value out of range or of the wrong type for a static of type " + typeWord(e.target));
  }
}

}  // namespace vel
