/*
 * Loads a BMP as a surface and gives it to SDL, which takes its own copy, so the surface is freed
 * straight away.
 */
#include "app/window_icon.h"

#include <string>

#include "runtime/trace.h"

namespace vel {

void setWindowIcon(SDL_Window* window, const std::filesystem::path& bmp) {
  SDL_Surface* icon = SDL_LoadBMP(bmp.c_str());
  if (!icon) {
    Trace::line("app", "no window icon " + bmp.string() + ": " + SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace vel
