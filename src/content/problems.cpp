/*
 * Joins prefix, field and message into one error line and counts it.
 */
#include "content/problems.h"

namespace vel {

void Problems::add(const std::string& field, const std::string& message) {
  out_.push_back(prefix_ + (field.empty() ? "" : field + ": ") + message);
  ++count_;
}

}  // namespace vel
