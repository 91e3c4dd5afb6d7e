/*
 * Expands level 2's statics list into its table, once; each entry points at the live static
 * member.
 */
#include "engine/state/my_var2.h"

namespace vel {

const StaticTable& MyVar2::statics() {
  static const StaticTable table("MyVar2", {
#define VEL_STATIC(name, Type, saving, ...) staticEntry<Type>(#name, &MyVar2::name, Saving::saving, __VA_ARGS__),
#include "engine/state/my_var2_statics.inc"
#undef VEL_STATIC
  });
  return table;
}

}  // namespace vel
