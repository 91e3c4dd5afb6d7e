/*
 * Turns SDL events into queued stage pointers, device state changes and a close request. Mouse and
 * touch positions are first mapped through the view to stage coordinates, with pointer 0 for the
 * mouse and a number from the finger table for each touch. The close flag is only ever set here,
 * so a request holds until the owner's loop looks at it. Window changes that spoil the picture
 * invalidate the redraw gate, so that even a still scene is drawn again.
 */
#include "app/event_router.h"

namespace vel {

DeviceKey deviceKeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return DeviceKey::Back;
    case SDLK_MENU:
    case SDLK_APPLICATION:
      return DeviceKey::Menu;
    case SDLK_F3:
    case SDLK_AC_SEARCH:
      return DeviceKey::Search;
    default:
      return DeviceKey::Other;
  }
}

void EventRouter::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closeRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      handleWindow(event.window);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      device_.setActive(false);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      device_.setActive(true);
      break;
    case SDL_KEYDOWN:
      handleKey(event.key);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL can also report a touch as a mouse event; the finger cases already queue it, so taking
      // both would press twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      Point p = view_.windowToStage(event.button.x, event.button.y);
      auto action = event.type == SDL_MOUSEBUTTONDOWN ? Stage::PointerAction::Down : Stage::PointerAction::Up;
      stage_.queuePointer(action, p.x, p.y, 0);
      break;
    }
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      Point p = view_.windowToStage(event.motion.x, event.motion.y);
      stage_.queuePointer(Stage::PointerAction::Move, p.x, p.y, 0);
      break;
    }
    case SDL_FINGERDOWN:
      finger(Stage::PointerAction::Down, event.tfinger);
      break;
    case SDL_FINGERMOTION:
      finger(Stage::PointerAction::Move, event.tfinger);
      break;
    case SDL_FINGERUP:
      finger(Stage::PointerAction::Up, event.tfinger);
      break;
    default:
      break;
  }
}

void EventRouter::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      closeRequested_ = true;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The listener is optional, and calling an empty std::function would throw.
      if (onResize) onResize();
      redraw_.invalidate();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      redraw_.invalidate();
      break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      device_.setActive(false);
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
      device_.setActive(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      device_.setFocused(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      device_.setFocused(true);
      break;
    default:
      break;
  }
}

void EventRouter::handleKey(const SDL_KeyboardEvent& event) {
  // A held key repeats; the game wants one press.
  if (event.repeat) return;
  // The raw key code goes along because many keys map to Other and could not be told apart without
  // it.
  device_.keyDown(deviceKeyOf(event.keysym.sym), static_cast<int>(event.keysym.sym));
}

void EventRouter::finger(Stage::PointerAction action, const SDL_TouchFingerEvent& event) {
  auto found = fingers_.find(event.fingerId);
  if (found == fingers_.end()) {
    // Motion or a lift of a finger we never saw go down: nothing to continue.
    if (action != Stage::PointerAction::Down) return;
    found = fingers_.emplace(event.fingerId, nextFingerId_++).first;
  }
  // Copied before the erase, which invalidates the iterator; the lift itself still needs the
  // number. A later touch with the same SDL id is entered again under a new number.
  int id = found->second;
  if (action == Stage::PointerAction::Up) fingers_.erase(found);
  Point p = view_.normalisedToStage(event.x, event.y);
  stage_.queuePointer(action, p.x, p.y, id);
}

}  // namespace vel
