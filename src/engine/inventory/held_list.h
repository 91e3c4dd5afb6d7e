#pragma once

#include <vector>

#include "runtime/value.h"

namespace vel {

// The numbers of the held items, newest first. A level keeps them in a field
// of the level document or in a list static of its state store; this view
// gives the engine one way to read and change either.
class HeldList {
 public:
  explicit HeldList(std::vector<int>& numbers) : numbers_(&numbers) {}
  explicit HeldList(List& numbers) : list_(&numbers) {}

  int size() const;
  bool empty() const { return size() == 0; }
  int at(int index) const;
  // -1 when the number is not held.
  int indexOf(int number) const;
  // The number becomes the newest; an earlier occurrence goes, so each number is held once.
  void pushFront(int number);
  // Removes the number's occurrence; false when it was not held.
  bool remove(int number);

 private:
  std::vector<int>* numbers_ = nullptr;
  List* list_ = nullptr;
};

// A list entry as a number: integers and whole reals within the stored range
// (storedWholeNumber); anything else is not a number.
bool scalarNumber(const Scalar& value, int& number);

// Removes `number` from a list, searching from `from`; false when absent.
bool removeNumberFrom(List& list, int number, int from = 0);

}  // namespace vel
