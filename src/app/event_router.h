#pragma once

#include <SDL.h>

#include <functional>
#include <map>

#include "app/sdl_device.h"
#include "app/stage_view.h"
#include "display/draw_list.h"
#include "display/stage.h"

namespace vel {

// Turns SDL events into the game's input: the mouse and fingers into the
// stage's pointer queue, keys and lifecycle into the device, and window size
// changes into the stage view; whatever loses the picture on screen (an
// exposure, a resize) asks for a redraw. Touches arrive as finger events; the mouse
// events SDL makes up from them are dropped so a tap counts once.
class EventRouter {
 public:
  EventRouter(Stage& stage, SdlDevice& device, StageView& view, RedrawGate& redraw)
      : stage_(stage), device_(device), view_(view), redraw_(redraw) {}

  void handle(const SDL_Event& event);
  // The window was closed or the system asked the app to end.
  bool closeRequested() const { return closeRequested_; }

  // Called when the window changes size, to update the view.
  std::function<void()> onResize;

 private:
  void handleWindow(const SDL_WindowEvent& event);
  void handleKey(const SDL_KeyboardEvent& event);
  void finger(Stage::PointerAction action, const SDL_TouchFingerEvent& event);

  Stage& stage_;
  SdlDevice& device_;
  StageView& view_;
  RedrawGate& redraw_;
  std::map<SDL_FingerID, int> fingers_;  // SDL's finger ids to the stage's pointer ids
  int nextFingerId_ = 1;                 // 0 is the mouse
  bool closeRequested_ = false;
};

// The device key an SDL key stands for.
DeviceKey deviceKeyOf(SDL_Keycode key);

}  // namespace vel
