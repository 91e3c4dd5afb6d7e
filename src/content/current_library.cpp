/*
 * Keeps one program-wide pointer to a symbol library that it does not own. Each scope restores the
 * pointer it replaced, so scopes must end in reverse order, before their library does.
 */
#include "content/current_library.h"

#include <cstdio>
#include <cstdlib>

namespace vel {
namespace {
const SymbolLibrary* current = nullptr;
}  // namespace

const SymbolLibrary& library() {
  if (!current) {
    std::fputs("velloran: a clip was created by name with no symbol library installed\n", stderr);
    std::abort();
  }
  return *current;
}

bool libraryInstalled() { return current != nullptr; }

LibraryScope::LibraryScope(const SymbolLibrary& installed) : previous_(current) { current = &installed; }

LibraryScope::~LibraryScope() { current = previous_; }

}  // namespace vel
