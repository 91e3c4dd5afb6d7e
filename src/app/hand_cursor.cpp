/*
 * Switches the system cursor between arrow and hand by what lies under the stage's pointer.
 */
#include "app/hand_cursor.h"

namespace vel {

bool wantsHand(const DisplayObject* target) {
  for (const DisplayObject* o = target; o; o = o->parent()) {
    if (o->buttonMode) return true;
  }
  return false;
}

HandCursor::HandCursor()
    : arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)), hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {}

void HandCursor::update(Stage& stage) {
  bool hand = wantsHand(stage.hitTarget(stage.pointer()));
  // Sets the cursor only on a change; without both cursors it leaves the current one.
  if (hand == showingHand_ || !arrow_ || !hand_) return;
  showingHand_ = hand;
  SDL_SetCursor(hand ? hand_.get() : arrow_.get());
}

}  // namespace vel
