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
