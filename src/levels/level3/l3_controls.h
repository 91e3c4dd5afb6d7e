#pragma once

#include "display/display_object.h"

namespace vel {

// A control of a level 3 prop made a button (out of the tab order) with the
// prop's handler, and back to a plain picture.
template <class Prop>
void wireL3Control(DisplayObject* control, Prop* prop, void (Prop::*handler)(Event&), EventType type = EventType::Click) {
  if (!control) return;
  control->buttonMode = true;
  control->tabEnabled = false;
  control->addEventListener(type, prop, handler);
}

template <class Prop>
void unwireL3Control(DisplayObject* control, Prop* prop, void (Prop::*handler)(Event&),
                     EventType type = EventType::Click) {
  if (!control) return;
  control->buttonMode = false;
  control->removeEventListener(type, prop, handler);
}

// The level's `called1` clip onto an item about to be taken, at its stage place.
void moveCalled1Onto(const DisplayObject& item);

}  // namespace vel
