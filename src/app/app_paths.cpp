/*
 * Picks the folder the game reads its content from and the one it keeps saves in. The asset search
 * tries the installed place relative to the executable, then the source tree, and accepts a folder
 * only if the marker file is there. The data search asks SDL only when the store code names no
 * folder. Both throw when they find nothing.
 */
#include "app/app_paths.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <system_error>

#include "runtime/store_directory.h"

namespace vel {
namespace {

// Every content set has this file; a folder without it is not the game's.
constexpr const char* kMarkerFile = "level_common.json";

bool holdsAssets(const std::filesystem::path& folder) {
  // With an error code, a missing folder answers false instead of throwing, so the search goes on.
  std::error_code error;
  return std::filesystem::is_regular_file(folder / kMarkerFile, error);
}

std::filesystem::path executableDirectory() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::filesystem::path folder = base;
  SDL_free(base);
  return folder;
}

}  // namespace

std::filesystem::path findAssetDirectory(const std::filesystem::path& executableDir,
                                         const std::filesystem::path& installed, const std::filesystem::path& source) {
  std::string looked;
  if (!executableDir.empty()) {
    // Folds ".." in the text alone: /opt/bin/ with ../share gives /opt/share, which also reads
    // better in the error.
    std::filesystem::path beside = (executableDir / installed).lexically_normal();
    if (holdsAssets(beside)) return beside;
    looked += "\n  " + beside.string();
  }
  if (holdsAssets(source)) return source;
  looked += "\n  " + source.string();
  throw std::runtime_error("the game's assets folder is missing; looked in:" + looked);
}

std::filesystem::path assetDirectory() {
  return findAssetDirectory(executableDirectory(), VELLORAN_INSTALLED_ASSETS, VELLORAN_ASSETS_DIR);
}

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
