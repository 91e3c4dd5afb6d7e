#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "content/behaviour_needs.h"
#include "content/svg_check.h"
#include "content/symbol_library.h"
#include "levels/game_behaviours.h"

namespace vel {
namespace {

// Every content file the game ships loads cleanly and gives every registered
// behaviour the children and labels it uses.
TEST(ProjectContent, LoadsAndMeetsEveryBehavioursNeeds) {
  auto registry = std::make_shared<BehaviourRegistry>();
  registerGameBehaviours(*registry, loadItemLists(VELLORAN_ASSETS_DIR));
  SymbolLibrary library(registry);
  LoadResult result = library.loadFiles(SymbolLibrary::contentFilesIn(VELLORAN_ASSETS_DIR));
  EXPECT_TRUE(result.ok()) << result.text();
  EXPECT_THAT(checkBehaviourNeeds(library, *registry), ::testing::IsEmpty());
}

// Every picture a look names, with the first symbol that names it.
std::map<std::string, std::string> artOf(const SymbolLibrary& library) {
  std::map<std::string, std::string> files;
  auto note = [&](const Look& look, const std::string& symbol) {
    if (!look.art.empty()) files.try_emplace(look.art, symbol);
  };
  for (const std::string& symbol : library.symbols()) {
    const Timeline& timeline = *library.timeline(symbol);
    note(timeline.look, symbol);
    for (const auto& [frame, look] : timeline.frameLooks) note(look, symbol);
    for (const ChildPlacement& child : timeline.children) {
      if (child.look) note(*child.look, symbol);
    }
  }
  return files;
}

// Loading only looks for the art files; this reads and checks every one.
TEST(ProjectContent, EveryPictureIsADrawableSvg) {
  SymbolLibrary library;
  LoadResult result = library.loadFiles(SymbolLibrary::contentFilesIn(VELLORAN_ASSETS_DIR));
  ASSERT_TRUE(result.ok()) << result.text();
  const auto files = artOf(library);
  EXPECT_FALSE(files.empty());
  for (const auto& [file, symbol] : files) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(in.is_open()) << file << " (symbol " << symbol << "): cannot be read";
    EXPECT_EQ(svgProblem(text.str()), "") << file << " (symbol " << symbol << ")";
  }
}

}  // namespace
}  // namespace vel
