#include <gtest/gtest.h>

#include <memory>

#include "content/symbol_library.h"
#include "engine/level_document.h"
#include "engine/level_registry.h"
#include "support/game_driver.h"

namespace vel::test {
namespace {

// The shell makes level N from the symbol listed at N: that symbol's document
// must run on that same definition, or the menu's button N starts another level.
TEST(LevelRegistry, EachListedLevelIsMadeFromItsOwnDefinition) {
  GameDriver driver;
  ASSERT_GE(levelCount(), 1);
  for (int n = 1; n <= levelCount(); ++n) {
    const LevelDefinition* level = levelDefinition(n);
    ASSERT_NE(level, nullptr) << "level " << n;
    std::shared_ptr<Clip> made = driver.game().library().create(level->symbol);
    auto* document = dynamic_cast<LevelDocument*>(made.get());
    ASSERT_NE(document, nullptr) << level->symbol;
    EXPECT_EQ(&document->definition(), level) << level->symbol;
    EXPECT_EQ(document->config().number, n) << level->symbol;
  }
  EXPECT_EQ(levelDefinition(0), nullptr);
  EXPECT_EQ(levelDefinition(levelCount() + 1), nullptr);
}

}  // namespace
}  // namespace vel::test
