// Level 3's items are readable: each item's caption names it, the take's
// picture shows the same name, and its icon carries a label that fits its tile.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "level3_driver.h"

namespace vel::test {
namespace {

// A label fits its box when its characters, at about 0.6 of the label size
// each, take no more than the box's width.
bool fits(const Look& look) { return look.label.size() * 0.6 * look.labelSize <= look.width; }

TEST(Level3ItemNames, EveryItemIsNamedByItsCaptionItsPictureAndItsIcon) {
  const std::map<int, std::string> known = {
      {7, "Matchstick"}, {9, "Lever"}, {21, "Screw"}, {26, "Screwdriver"}, {41, "Knife"}, {45, "Final key"}};
  Level3Driver game;
  game.play();
  std::map<std::string, int> named;
  for (int item = 1; item <= 45; ++item) {
    SCOPED_TRACE(item);
    game.give(item);
    const std::string picture = game.clip("red.level.called")->currentLook().label;
    ASSERT_TRUE(game.select(item));
    // An item pressed to be examined is not selected and names nothing; pressed
    // again while its panel shows, it is selected and named.
    if (game.clip("red.level.ntxt")->currentLabel() == "end") {
      ASSERT_TRUE(game.select(item));
    }
    const std::string caption = game.clip("red.level.ntxt")->currentLook().label;
    EXPECT_FALSE(caption.empty());
    EXPECT_NE(caption, "Item " + std::to_string(item));
    EXPECT_EQ(picture, caption);
    if (auto it = known.find(item); it != known.end()) { EXPECT_EQ(caption, it->second); }
    auto [other, fresh] = named.emplace(caption, item);
    EXPECT_TRUE(fresh) << "named like item " << other->second;

    const Look& icon = game.clip(Level3Driver::icon(item))->currentLook();
    EXPECT_NE(icon.label, "Item " + std::to_string(item));
    EXPECT_TRUE(fits(icon)) << icon.label;
    game.level()->coomonremo();
  }
}

}  // namespace
}  // namespace vel::test
