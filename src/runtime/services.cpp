/*
 * Keeps one process-wide pointer to the installed services. Scopes may nest: each saves the
 * pointer it replaces and puts it back, so they must end in reverse order.
 */
#include "runtime/services.h"

#include <cstdio>
#include <cstdlib>

namespace vel {
namespace {
Services* current = nullptr;
}  // namespace

Services& services() {
  if (!current) {
    std::fputs("velloran: game code ran with no services installed\n", stderr);
    std::abort();
  }
  return *current;
}

bool servicesInstalled() { return current != nullptr; }

ServicesScope::ServicesScope(Services& installed) : previous_(current) { current = &installed; }

ServicesScope::~ServicesScope() { current = previous_; }

}  // namespace vel
