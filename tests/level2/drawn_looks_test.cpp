// Level 2 is drawn: no look of its scenes, close-ups, locks and puzzles is
// still a placeholder box with a name on it (a box with a label and no
// picture). The bar, the item panel and their items are drawn apart.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/symbol_library.h"
#include "support/game_driver.h"

namespace vel::test {
namespace {

// The content files of level 2 that the bar's and the item panel's art leave out.
bool drawnHere(const std::string& file) {
  const std::string name = file.substr(file.find_last_of('/') + 1);
  return name.rfind("level2", 0) == 0 && name != "level2_item_panel.json";
}

bool placeholder(const Look& look) {
  return look.drawsSomething() && !look.label.empty() && look.art.empty();
}

TEST(Level2Looks, NoLookIsAPlaceholderBoxWithAName) {
  GameDriver driver;
  const SymbolLibrary& library = driver.game().library();
  std::set<std::string> placeholders;
  int drawn = 0;
  for (const std::string& symbol : library.symbols()) {
    if (!drawnHere(library.fileOf(symbol))) continue;
    const Timeline& timeline = *library.timeline(symbol);
    for (int frame = 1; frame <= timeline.totalFrames; ++frame) {
      const Look& own = timeline.lookAt(frame);
      if (placeholder(own)) placeholders.insert(symbol + " frame " + std::to_string(frame) + ": " + own.label);
      drawn += !own.art.empty();
    }
    for (const ChildPlacement& c : timeline.children) {
      if (c.look && placeholder(*c.look)) placeholders.insert(symbol + "." + c.name + ": " + c.look->label);
      drawn += c.look && !c.look->art.empty();
    }
  }
  EXPECT_THAT(placeholders, ::testing::IsEmpty());
  EXPECT_GT(drawn, 0) << "no level 2 content was read";
}

}  // namespace
}  // namespace vel::test
