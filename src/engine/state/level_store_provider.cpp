/*
 * Keeps the installed store factory in one process-wide pointer, reached by reference through a
 * function-local static; while it is null, a built-in memory factory serves.
 */
#include "engine/state/level_store_provider.h"

#include "runtime/memory_store.h"

namespace vel {
namespace {

StoreFactory*& installed() {
  static StoreFactory* factory = nullptr;
  return factory;
}

}  // namespace

StoreFactory* setLevelStoreFactory(StoreFactory* factory) {
  StoreFactory* previous = installed();
  installed() = factory;
  return previous;
}

StoreFactory& levelStoreFactory() {
  static MemoryStoreFactory builtIn;
  return installed() ? *installed() : builtIn;
}

}  // namespace vel
