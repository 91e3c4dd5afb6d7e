// Level 1's items are readable: each held item's caption names it, and the
// take's picture and the bar's icon show that item: a drawing of its own, or
// the same name in a label that fits the tile.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "hub1_driver.h"

namespace vel::test {
namespace {

constexpr int kUnplacedItem = 37;  // lies nowhere, used nowhere
// A label fits its box when its characters, at about 0.6 of the label size
// each, take no more than the box's width.
constexpr double kCharWidthPerSize = 0.6;

bool fits(const Look& look) { return look.label.size() * kCharWidthPerSize * look.labelSize <= look.width; }

TEST(Level1ItemNames, EveryHeldItemIsNamedByItsCaptionItsPictureAndItsIcon) {
  const std::map<int, std::string> known = {
      {3, "Spoon"}, {5, "Candle"}, {6, "Key"}, {23, "Shovel"}, {45, "Blunt axe"}, {52, "Clue note"}};
  Hub1Driver game;
  game.play();
  std::map<std::string, int> named;
  std::map<std::string, int> drawnPictures, drawnIcons;
  for (int item = 1; item <= 52; ++item) {
    if (item == kUnplacedItem) continue;
    SCOPED_TRACE(item);
    game.give(item);
    const Look picture = game.clip("red.level.called")->currentLook();
    ASSERT_TRUE(game.select(item));
    const std::string caption = game.clip("red.level.ntxt")->currentLook().label;
    EXPECT_FALSE(caption.empty());
    EXPECT_NE(caption, "Item " + std::to_string(item));
    if (picture.art.empty()) {
      EXPECT_EQ(picture.label, caption);
    } else {
      auto [same, own] = drawnPictures.emplace(picture.art, item);
      EXPECT_TRUE(own) << "drawn like item " << same->second;
    }
    if (auto it = known.find(item); it != known.end()) { EXPECT_EQ(caption, it->second); }
    auto [other, fresh] = named.emplace(caption, item);
    EXPECT_TRUE(fresh) << "named like item " << other->second;

    const Look& icon = game.clip(Hub1Driver::icon(item))->currentLook();
    if (icon.art.empty()) {
      EXPECT_FALSE(icon.label.empty());
      EXPECT_NE(icon.label, "Item " + std::to_string(item));
      EXPECT_TRUE(fits(icon)) << icon.label;
    } else {
      auto [same, own] = drawnIcons.emplace(icon.art, item);
      EXPECT_TRUE(own) << "icon drawn like item " << same->second;
    }
    game.level()->coomonremo();
  }
}

}  // namespace
}  // namespace vel::test
