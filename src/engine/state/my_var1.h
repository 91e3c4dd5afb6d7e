#pragma once

#include <string>

#include "engine/state/level_state.h"

namespace vel {

// Level 1's state store: its progress flags and counters, the bookshelf puzzle's frames and the
// engine statics that the document and the prop families share.
// The statics live for the whole run, apart from any level document; props
// read and write them directly by name. Nothing instantiates the class.
class MyVar1 : public LevelState<MyVar1> {
 public:
  MyVar1() = delete;
  static constexpr const char* storeName = "VelLoran1";

#define VEL_STATIC(name, Type, saving, ...) static inline Type name = __VA_ARGS__;
#include "engine/state/my_var1_statics.inc"
#undef VEL_STATIC

  // Built from the same declaration as the members above.
  static const StaticTable& statics();
};

}  // namespace vel
