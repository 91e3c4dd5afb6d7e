/*
 * Joins a stem and a number into a child's name, and finds a child's number by comparing names:
 * "m" and 3 give "m3", and "m3" gives 3 again.
 */
#include "props/numbered.h"

#include "display/display_object.h"

namespace vel {

std::string numbered(const std::string& stem, int k) { return stem + std::to_string(k); }

std::vector<std::string> numberedNames(const std::string& stem, int count) {
  std::vector<std::string> names;
  for (int k = 1; k <= count; ++k) names.push_back(numbered(stem, k));
  return names;
}

int numberOf(const DisplayObject* target, const std::string& stem, int count) {
  // A null target ends the loop at once and gives 0.
  for (int k = 1; target && k <= count; ++k) {
    if (target->name == numbered(stem, k)) return k;
  }
  return 0;
}

}  // namespace vel
