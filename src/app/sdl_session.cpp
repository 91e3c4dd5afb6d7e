#include "app/sdl_session.h"

#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace vel {

SdlSession::SdlSession() {
  // The app installs its own quit signals (quit_signal.h).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Fingers are read as fingers; the mouse must not turn into touches too.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // A software renderer draws into the window's own framebuffer (X's shared
  // memory) rather than a GL texture SDL would load the GL driver to judge.
  // Set here, before the sound worker starts: SDL's hints take no lock.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
  }
  if (TTF_Init() != 0) {
    std::string error = TTF_GetError();
    SDL_Quit();
    throw std::runtime_error("cannot start SDL_ttf: " + error);
  }
}

SdlSession::~SdlSession() {
  TTF_Quit();
  SDL_Quit();
}

}  // namespace vel
