/*
 * Judges a store name by its text alone, without touching the disk.
 */
#include "runtime/store.h"

namespace vel {

bool isPlainStoreName(const std::string& name) {
  if (name.empty() || name == ".") return false;
  if (name.find("..") != std::string::npos) return false;
  // The explicit length keeps the NUL in the searched set.
  return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

}  // namespace vel
