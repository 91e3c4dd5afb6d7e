/*
 * Traces each url before handing it to SDL; a failure is traced too.
 */
#include "app/sdl_links.h"

#include <SDL.h>

#include "runtime/trace.h"

namespace vel {

void SdlLinks::open(const std::string& url) {
  Trace::line("links", "open " + url);
  if (SDL_OpenURL(url.c_str()) != 0) Trace::line("links", std::string("cannot open ") + url + ": " + SDL_GetError());
}

}  // namespace vel
