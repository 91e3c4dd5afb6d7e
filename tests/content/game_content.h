#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "content/symbol_library.h"
#include "levels/game_behaviours.h"

namespace vel {

// The game's own content files, loaded once with the game's behaviours, as
// the app loads them.
inline const SymbolLibrary& gameLibrary() {
  static const SymbolLibrary* loaded = [] {
    auto registry = std::make_shared<BehaviourRegistry>();
    registerGameBehaviours(*registry, loadItemLists(VELLORAN_ASSETS_DIR));
    auto* lib = new SymbolLibrary(registry);
    LoadResult result = lib->loadFiles(SymbolLibrary::contentFilesIn(VELLORAN_ASSETS_DIR));
    EXPECT_TRUE(result.ok()) << result.text();
    return lib;
  }();
  return *loaded;
}

}  // namespace vel
