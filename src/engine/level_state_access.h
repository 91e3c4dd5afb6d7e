#pragma once

#include <string>
#include <string_view>

#include "engine/state/static_table.h"
#include "runtime/store.h"
#include "runtime/value.h"

namespace vel {

// What the level document reads and writes of its level's state store
// (MyVar1 ..), so one engine serves every level.
struct LevelStateAccess {
  Store& (*so)() = nullptr;      // the level's persistent store
  void (*reset)() = nullptr;     // reset_fun
  int* lastFrame = nullptr;      // frame of the scene last entered
  int* topCount = nullptr;       // the open spot of the current scene, 0 for none
  std::string* zoomCount = nullptr;  // label of the scene last entered, where the store keeps it
  void (*saveStatics)(Store&) = nullptr;  // the statics' part of the save
  void (*loadStatics)(const Store&) = nullptr;
  // The held items, where the store keeps them; otherwise the document's `array`.
  List* heldItems = nullptr;
  // Any static by name (what an item list names a count by); nullptr after a content error.
  const StaticEntry* (*entry)(std::string_view) = nullptr;
};

template <class Store_>
LevelStateAccess levelStateAccess() {
  return {&Store_::so,          &Store_::reset_fun,   &Store_::lastFrame, &Store_::TopCount, nullptr,
          &Store_::saveStatics, &Store_::loadStatics, nullptr,            &Store_::entry};
}

}  // namespace vel
