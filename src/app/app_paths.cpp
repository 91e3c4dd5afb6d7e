#include "app/app_paths.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "runtime/store_directory.h"

namespace vel {

std::filesystem::path assetDirectory() { return VELLORAN_ASSETS_DIR; }

std::filesystem::path dataDirectory() {
  // Asking SDL creates its folder, so ask only when the environment names none.
  std::filesystem::path chosen = StoreDirectory::dataDirectory({});
  if (!chosen.empty()) return chosen;
  char* pref = SDL_GetPrefPath("", "velloran");
  if (!pref) throw std::runtime_error(std::string("no folder for saved games: ") + SDL_GetError());
  chosen = pref;
  SDL_free(pref);
  return chosen;
}

}  // namespace vel
