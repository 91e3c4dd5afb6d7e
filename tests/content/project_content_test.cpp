#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/behaviour_needs.h"
#include "content/symbol_library.h"
#include "levels/game_behaviours.h"

namespace vel {
namespace {

// Every content file the game ships loads cleanly and gives every registered
// behaviour the children and labels it uses.
TEST(ProjectContent, LoadsAndMeetsEveryBehavioursNeeds) {
  auto registry = std::make_shared<BehaviourRegistry>();
  registerGameBehaviours(*registry);
  SymbolLibrary library(registry);
  LoadResult result = library.loadFiles(SymbolLibrary::contentFilesIn(VELLORAN_ASSETS_DIR));
  EXPECT_TRUE(result.ok()) << result.text();
  EXPECT_THAT(checkBehaviourNeeds(library, *registry), ::testing::IsEmpty());
}

}  // namespace
}  // namespace vel
