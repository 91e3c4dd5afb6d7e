#pragma once

#include <SDL.h>

#include "display/stage.h"

namespace vel {

// Shows the hand over objects in button mode (the target or an ancestor), the
// arrow elsewhere.
class HandCursor {
 public:
  HandCursor();
  ~HandCursor();
  HandCursor(const HandCursor&) = delete;
  HandCursor& operator=(const HandCursor&) = delete;

  void update(Stage& stage);

 private:
  SDL_Cursor* arrow_;
  SDL_Cursor* hand_;
  bool showingHand_ = false;
};

// Whether the pointer over `target` should show the hand.
bool wantsHand(const DisplayObject* target);

}  // namespace vel
