#pragma once

#include "display/display_object.h"

namespace vel {

// How every control of the game is marked: the hand cursor, and out of the
// keyboard's tab order.
inline void markAsButton(DisplayObject& control) {
  control.buttonMode = true;
  control.tabEnabled = false;
}

// Makes a control a button of its owner: marked, and the owner's handler on a
// tap (or on a press, for things taken at once). Gives the control; none for
// none, so a missing child wires nothing.
template <class T, class Handler>
DisplayObject* wireButton(DisplayObject* control, T* owner, Handler handler, EventType type = EventType::Click) {
  if (!control) return nullptr;
  markAsButton(*control);
  control->addEventListener(type, owner, handler);
  return control;
}

// Undoes wireButton: the control takes no more taps of that handler.
template <class T, class Handler>
void unwireButton(DisplayObject* control, T* owner, Handler handler, EventType type = EventType::Click) {
  if (!control) return;
  control->buttonMode = false;
  control->removeEventListener(type, owner, handler);
}

}  // namespace vel
