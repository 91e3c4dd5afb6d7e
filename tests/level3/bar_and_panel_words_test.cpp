// Level 3's bar and item panel are read at a glance: every word they show, on
// every frame, is at least 10 units high and fits its box, and a label on a
// plain fill stands out from it by 4.5 : 1 or more (so no white on a light
// ground). Words over a drawing are judged by eye: the content cannot say
// what the drawing puts behind them.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/current_library.h"
#include "content/symbol_library.h"
#include "level3_driver.h"

namespace vel::test {
namespace {

constexpr double kSmallestText = 10;
constexpr double kLeastContrast = 4.5;
constexpr double kCharWidthPerSize = 0.6;  // about how wide a character is, for its size

double luminance(Colour c) {
  auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel((c >> 16) & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) + 0.0722 * channel(c & 0xFF);
}

double contrast(Colour a, Colour b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool fits(const std::string& words, double size, double width) {
  return words.size() * kCharWidthPerSize * size <= width;
}

void expectReadable(const Look& look) {
  if (look.label.empty()) return;
  SCOPED_TRACE(look.label);
  EXPECT_GE(look.labelSize, kSmallestText);
  EXPECT_TRUE(fits(look.label, look.labelSize, look.width)) << "runs past its box of " << look.width;
  EXPECT_LE(look.labelSize, look.height);
  if (look.fill && look.art.empty()) {
    EXPECT_GE(contrast(*look.fill, look.labelColour), kLeastContrast);
  }
}

void expectReadable(const TextSpec& text) {
  if (text.text.empty()) return;
  SCOPED_TRACE(text.text);
  EXPECT_GE(text.size, kSmallestText);
  EXPECT_TRUE(fits(text.text, text.size, text.width)) << "runs past its box of " << text.width;
  EXPECT_LE(text.size, text.height);
}

std::vector<std::string> barAndPanelSymbols() {
  std::vector<std::string> symbols = {"L3Bar",           "L3BarContent",    "BarSlot",       "L3Caption",
                                      "ItemPicture3",    "L3ItemPanel",     "L3PanelDismissClip",
                                      "L3MatchboxPanel", "L3LiqPanel",      "L3WaterPanel",  "L3BookPanel",
                                      "L3IronPanel",     "L3TorchPanel"};
  for (int item = 1; item <= 45; ++item) symbols.push_back("L3Item" + std::to_string(item));
  return symbols;
}

TEST(L3BarAndPanelWords, EveryWordIsLargeEnoughFitsItsBoxAndStandsOutFromItsFill) {
  Level3Driver game;
  game.play();
  for (const std::string& symbol : barAndPanelSymbols()) {
    SCOPED_TRACE(symbol);
    const auto timeline = library().timeline(symbol);
    ASSERT_NE(timeline, nullptr);
    for (int frame = 1; frame <= timeline->totalFrames; ++frame) expectReadable(timeline->lookAt(frame));
    for (const ChildPlacement& child : timeline->children) {
      SCOPED_TRACE(child.name);
      if (child.look) expectReadable(*child.look);
      if (child.text) expectReadable(*child.text);
    }
  }
}

// A 30-unit-high box of words on a fill.
Look words(double width, Colour fill, const std::string& label, Colour colour, double size = 14,
           const std::string& art = "") {
  Look look;
  look.width = width;
  look.height = 30;
  look.fill = fill;
  look.label = label;
  look.labelColour = colour;
  look.labelSize = size;
  look.art = art;
  return look;
}

TEST(L3BarAndPanelWords, TheCheckCatchesSmallLongAndFaintWords) {
  struct Case {
    Look look;
    bool readable;
  };
  const Case cases[] = {
      {words(100, 0x2E2A24, "Items", 0xF0E6D0, 14), true},
      {words(100, 0x2E2A24, "Items", 0xF0E6D0, 9), false},
      {words(60, 0x2E2A24, "Hot steel bar", 0xF0E6D0), false},
      {words(100, 0xE8DCC0, "Items", 0xFFFFFF), false},
      {words(100, 0xE8DCC0, "Items", 0xFFFFFF, 14, "a.svg"), true},
  };
  for (const Case& c : cases) {
    ::testing::TestPartResultArray failures;
    {
      ::testing::ScopedFakeTestPartResultReporter reporter(&failures);
      expectReadable(c.look);
    }
    EXPECT_EQ(failures.size() == 0, c.readable) << c.look.label << " " << c.look.labelSize;
  }
}

}  // namespace
}  // namespace vel::test
