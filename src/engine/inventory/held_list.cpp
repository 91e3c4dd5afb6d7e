/*
 * Gives one set of operations over two storages, a vector of ints or a store list of scalars.
 * Exactly one of the two pointers is set, and each method branches on it.
 */
#include "engine/inventory/held_list.h"

#include <algorithm>

#include "engine/state/static_table.h"

namespace vel {

bool scalarNumber(const Scalar& value, int& number) { return storedWholeNumber(value, number); }

bool removeNumberFrom(List& list, int number, int from) {
  for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < list.size(); ++i) {
    int n = 0;
    if (scalarNumber(list[i], n) && n == number) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
  }
  return false;
}

int HeldList::size() const {
  return static_cast<int>(numbers_ ? numbers_->size() : list_->size());
}

int HeldList::at(int index) const {
  // An index out of range yields 0 rather than an error; item numbers start at 1, so callers find
  // no icon for it.
  if (index < 0 || index >= size()) return 0;
  if (numbers_) return (*numbers_)[static_cast<std::size_t>(index)];
  int n = 0;
  scalarNumber((*list_)[static_cast<std::size_t>(index)], n);
  return n;
}

int HeldList::indexOf(int number) const {
  for (int i = 0; i < size(); ++i) {
    if (at(i) == number) return i;
  }
  return -1;
}

void HeldList::pushFront(int number) {
  remove(number);
  if (numbers_) {
    numbers_->insert(numbers_->begin(), number);
  } else {
    list_->emplace_back(static_cast<std::int64_t>(number));
    // The append is turned into a front insertion: pushing 7 onto 3, 5 gives 3, 5, 7, then 7, 3,
    // 5.
    std::rotate(list_->rbegin(), list_->rbegin() + 1, list_->rend());
  }
}

bool HeldList::remove(int number) {
  if (list_) return removeNumberFrom(*list_, number);
  auto it = std::find(numbers_->begin(), numbers_->end(), number);
  if (it == numbers_->end()) return false;
  numbers_->erase(it);
  return true;
}

}  // namespace vel
