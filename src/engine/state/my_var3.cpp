/*
 * Makes level 3's table on the first call, pairing each listed static's address with its saving
 * mode.
 */
#include "engine/state/my_var3.h"

namespace vel {

const StaticTable& MyVar3::statics() {
  static const StaticTable table("MyVar3", {
#define VEL_STATIC(name, Type, saving, ...) staticEntry<Type>(#name, &MyVar3::name, Saving::saving, __VA_ARGS__),
#include "engine/state/my_var3_statics.inc"
#undef VEL_STATIC
  });
  return table;
}

}  // namespace vel
