#pragma once

#include <string>

#include "runtime/store.h"

namespace vel {

// What the level document reads and writes of its level's state store
// (MyVar1..MyVar3), so one engine serves all three.
struct LevelStateAccess {
  Store& (*so)() = nullptr;      // the level's persistent store
  void (*reset)() = nullptr;     // reset_fun
  int* lastFrame = nullptr;      // frame of the scene last entered
  int* topCount = nullptr;       // the open spot of the current scene, 0 for none
  std::string* zoomCount = nullptr;  // label of the scene last entered; level 3 only
  void (*saveStatics)(Store&) = nullptr;  // the statics' part of the save
  void (*loadStatics)(const Store&) = nullptr;
};

template <class Store_>
LevelStateAccess levelStateAccess() {
  return {&Store_::so, &Store_::reset_fun, &Store_::lastFrame, &Store_::TopCount, nullptr,
          &Store_::saveStatics, &Store_::loadStatics};
}

}  // namespace vel
