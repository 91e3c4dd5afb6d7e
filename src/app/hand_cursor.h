#pragma once

#include "app/sdl_session.h"
#include "display/stage.h"

namespace vel {

// Shows the hand over objects in button mode (the target or an ancestor), the
// arrow elsewhere.
class HandCursor {
 public:
  HandCursor();

  void update(Stage& stage);

 private:
  CursorHandle arrow_;
  CursorHandle hand_;
  bool showingHand_ = false;
};

// Whether the pointer over `target` should show the hand.
bool wantsHand(const DisplayObject* target);

}  // namespace vel
