#pragma once

#include <filesystem>

namespace vel {

// The content files, sounds and icon. An installed game finds them beside its
// executable, in the install's share folder; one run from its build tree uses
// the source tree's assets/ it was built from. Throws std::runtime_error,
// naming each place it looked, when neither holds them.
std::filesystem::path assetDirectory();
// That choice between two places: `installed` is relative to the executable's
// folder, `source` absolute.
std::filesystem::path findAssetDirectory(const std::filesystem::path& executableDir,
                                         const std::filesystem::path& installed, const std::filesystem::path& source);

// Where the stores live: VELLORAN_DATA_DIR if set (tests point it at a scratch
// folder), else the user's per-app folder from SDL_GetPrefPath (on Linux
// ~/.local/share/velloran/). Throws std::runtime_error when there is neither.
std::filesystem::path dataDirectory();

}  // namespace vel
