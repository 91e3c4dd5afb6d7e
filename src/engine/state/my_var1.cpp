/*
 * Builds level 1's table on first use, one entry per line of the statics list, in list order.
 */
#include "engine/state/my_var1.h"

namespace vel {

const StaticTable& MyVar1::statics() {
  static const StaticTable table("MyVar1", {
#define VEL_STATIC(name, Type, saving, ...) staticEntry<Type>(#name, &MyVar1::name, Saving::saving, __VA_ARGS__),
#include "engine/state/my_var1_statics.inc"
#undef VEL_STATIC
  });
  return table;
}

}  // namespace vel
