#pragma once

#include <filesystem>

namespace vel {

// The content files and sounds: the source tree's assets/ folder the build was made from.
std::filesystem::path assetDirectory();

// Where the stores live: VELLORAN_DATA_DIR if set (tests point it at a scratch
// folder), else the user's per-app folder from SDL_GetPrefPath (on Linux
// ~/.local/share/velloran/). Throws std::runtime_error when there is neither.
std::filesystem::path dataDirectory();

}  // namespace vel
