/*
 * Hands each content error message to the one installed sink, or to standard error while none is
 * set.
 */
#include "display/content_error.h"

#include <iostream>

namespace vel {
namespace {
ContentErrorSink& sink() {
  static ContentErrorSink s;
  return s;
}
}  // namespace

void setContentErrorSink(ContentErrorSink s) { sink() = std::move(s); }

void reportContentError(const std::string& message) {
  if (sink()) {
    sink()(message);
  } else {
    std::cerr << "content error: " << message << '\n';
  }
}

}  // namespace vel
