#pragma once

#include "display/display_object.h"

namespace vel {

// How every control the shell wires is marked: the hand cursor, and out of the
// keyboard's tab order.
inline void markAsButton(DisplayObject& control) {
  control.buttonMode = true;
  control.tabEnabled = false;
}

}  // namespace vel
