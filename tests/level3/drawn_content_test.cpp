// Level 3 is drawn: no box shows a name instead of a picture (an item lying
// about shows the item's own drawing), and every word the level shows fits
// the box it stands in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "content/symbol_library.h"
#include "level3_driver.h"
#include "levels/level3/level3_clues.h"

namespace vel::test {
namespace {

using ::testing::IsEmpty;

// A placeholder: a box that paints its name where a picture belongs.
bool placeholder(const Look& look) { return look.drawsSomething() && !look.label.empty() && look.art.empty(); }

// Text of `size` set in about 0.6 of its size per character: no wider than its box.
bool fits(const std::string& words, double size, double width) { return words.size() * 0.6 * size <= width; }

// The level's own rooms, spots and close-ups: its content files but the bar's
// and the item panel's, which the items' drawings fill.
bool roomsAndCloseups(const SymbolLibrary& library, const std::string& symbol) {
  const std::string file = std::filesystem::path(library.fileOf(symbol)).filename().string();
  return file.rfind("level3", 0) == 0 && file != "level3_item_panel.json";
}

template <class Visit>
void eachLook(const SymbolLibrary& library, Visit visit) {
  for (const std::string& symbol : library.symbols()) {
    if (!roomsAndCloseups(library, symbol)) continue;
    auto timeline = library.timeline(symbol);
    visit(symbol + " own look", timeline->look);
    for (const auto& [frame, look] : timeline->frameLooks) visit(symbol + " frame " + std::to_string(frame), look);
    for (const ChildPlacement& c : timeline->children)
      if (c.look) visit(symbol + " child '" + c.name + "'", *c.look);
  }
}

TEST(L3DrawnContent, NoBoxIsLeftShowingAName) {
  Level3Driver game;
  std::vector<std::string> undrawn;
  eachLook(game.game().library(), [&](const std::string& where, const Look& look) {
    if (placeholder(look)) undrawn.push_back(where + ": " + look.label);
  });
  EXPECT_THAT(undrawn, IsEmpty());
}

TEST(L3DrawnContent, EveryLabelAndNoteFitsItsBox) {
  Level3Driver game;
  const SymbolLibrary& library = game.game().library();
  eachLook(library, [&](const std::string& where, const Look& look) {
    if (!look.drawsSomething() || look.label.empty()) return;
    EXPECT_TRUE(fits(look.label, look.labelSize, look.width)) << where << ": " << look.label;
    EXPECT_GE(look.labelSize, 10) << where;
  });
  for (const std::string& symbol : library.symbols()) {
    if (!roomsAndCloseups(library, symbol)) continue;
    for (const ChildPlacement& c : library.timeline(symbol)->children) {
      if (!c.text) continue;
      EXPECT_TRUE(fits(c.text->text, c.text->size, c.text->width)) << symbol << ": " << c.text->text;
      EXPECT_GE(c.text->size, 10) << symbol << ": " << c.text->text;
    }
  }
}

// A drawn clue's digits stand at least 14 units high on the stage: the
// picture's smallest text, scaled from its own units to its box, with a
// digit about 0.73 of the font's size.
TEST(L3DrawnContent, EveryDrawnClueIsLargeEnoughToRead) {
  constexpr double kDigitHeight = 0.73;
  Level3Driver game;
  const SymbolLibrary& library = game.game().library();
  for (const ClueRow& row : level3Clues()) {
    SCOPED_TRACE(row.symbol + " " + row.child);
    auto timeline = library.timeline(row.symbol);
    ASSERT_TRUE(timeline);
    const Look* look = nullptr;
    for (const ChildPlacement& c : timeline->children)
      if (c.name == row.child && c.look) look = &*c.look;
    ASSERT_NE(look, nullptr);
    std::ifstream in(look->art);
    std::stringstream svg;
    svg << in.rdbuf();
    const std::string text = svg.str();
    std::smatch box;
    ASSERT_TRUE(std::regex_search(text, box, std::regex(R"re(viewBox="0 0 ([0-9.]+) ([0-9.]+)")re")));
    const double scale = std::min(look->width / std::stod(box[1]), look->height / std::stod(box[2]));
    double smallest = 1e9;
    const std::regex size(R"re(font-size="([0-9.]+)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), size); it != std::sregex_iterator(); ++it)
      smallest = std::min(smallest, std::stod((*it)[1]));
    ASSERT_LT(smallest, 1e9) << "the clue draws no digits";
    EXPECT_GE(smallest * kDigitHeight * scale, 14);
  }
}

}  // namespace
}  // namespace vel::test
