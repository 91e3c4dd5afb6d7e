#pragma once

#include "display/display_object.h"

namespace vel {

// Makes a child a button of its prop: the hand cursor, out of the tab order,
// and the prop's handler on a tap (or on a press, for things taken at once).
template <class T, class C>
DisplayObject* wireButton(DisplayObject* control, T* owner, void (C::*tap)(Event&), EventType type = EventType::Click) {
  if (!control) return nullptr;
  control->buttonMode = true;
  control->tabEnabled = false;
  control->addEventListener(type, owner, tap);
  return control;
}

// Undoes wireButton: the child takes no more taps of that handler.
template <class T, class C>
void unwireButton(DisplayObject* control, T* owner, void (C::*tap)(Event&), EventType type = EventType::Click) {
  if (!control) return;
  control->buttonMode = false;
  control->removeEventListener(type, owner, tap);
}

}  // namespace vel
