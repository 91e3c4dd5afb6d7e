#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/symbol_library.h"

namespace vel {

// The shell's root document symbol, and the content file that defines it.
inline constexpr const char* kRootSymbol = "Ads";
inline constexpr const char* kRootFile = "shell.json";

// The game's content as read from one assets directory: the symbol library
// with the game's behaviours bound, what failed to load, and the needs of the
// props that the content does not meet.
struct GameContent {
  SymbolLibrary library;
  std::vector<std::string> loadErrors;
  std::vector<std::string> unmetNeeds;
};

// The content of `assetsDirectory`, read once per process on first use and
// then shared read-only by every Game built from that directory: a restart
// builds the game's state anew, never its library.
std::shared_ptr<const GameContent> sharedGameContent(const std::filesystem::path& assetsDirectory);

}  // namespace vel
