#pragma once

#include <string>

#include "engine/state/level_state.h"

namespace vel {

// Level 3's state store: its progress flags and counters, the held items, the examinable items,
// the hubs' live-spot lists and the engine statics that the document and the prop families share.
// The statics live for the whole run, apart from any level document; props
// read and write them directly by name. Nothing instantiates the class.
class MyVar3 : public LevelState<MyVar3> {
 public:
  MyVar3() = delete;
  static constexpr const char* storeName = "VelLoran3";

#define VEL_STATIC(name, Type, saving, ...) static inline Type name = __VA_ARGS__;
#include "engine/state/my_var3_statics.inc"
#undef VEL_STATIC

  // Built from the same declaration as the members above.
  static const StaticTable& statics();
};

}  // namespace vel
