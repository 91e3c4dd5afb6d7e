#include "app/sdl_links.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "runtime/trace.h"

namespace vel {
namespace {

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "";
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    std::string_view folder = rest.substr(0, colon);
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    if (folder.empty()) continue;
    if (::access((std::string(folder) + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// Why no browser can be handed a link here, or empty when one may be.
std::string missingOpener() {
#if defined(__linux__)
  // SDL hands the link to xdg-open and reports success even when it is missing.
  if (!onPath("xdg-open")) return "there is no xdg-open on PATH to hand it to a web browser";
#endif
  return {};
}

}  // namespace

bool SdlLinks::open(const std::string& url) {
  Trace::line("links", "open " + url);
  std::string why = missingOpener();
  if (why.empty() && SDL_OpenURL(url.c_str()) != 0) why = SDL_GetError();
  if (why.empty()) return true;
  Trace::report("links", "cannot open " + url + ": " + why);
  return false;
}

}  // namespace vel
