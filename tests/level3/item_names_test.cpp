// Level 3's items are readable: each item's caption names it, and the take's
// picture and the bar's icon show that item in a drawing of its own, with no
// words over it (no item is left a name in a box).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "level3_driver.h"

namespace vel::test {
namespace {

// The drawing an art file holds: two items drawn alike are caught even when
// each has a file of its own.
std::string drawing(const std::string& art) {
  std::ifstream in(art);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Level3ItemNames, EveryItemIsNamedByItsCaptionItsPictureAndItsIcon) {
  const std::map<int, std::string> known = {
      {7, "Matchstick"}, {9, "Lever"}, {21, "Screw"}, {26, "Screwdriver"}, {41, "Knife"}, {45, "Final key"}};
  Level3Driver game;
  game.play();
  std::map<std::string, int> named, drawnPictures, drawnIcons;
  for (int item = 1; item <= 45; ++item) {
    SCOPED_TRACE(item);
    game.give(item);
    const Look picture = game.clip("red.level.called")->currentLook();
    ASSERT_TRUE(game.select(item));
    // An item pressed to be examined is not selected and names nothing; pressed
    // again while its panel shows, it is selected and named.
    if (game.clip("red.level.ntxt")->currentLabel() == "end") {
      ASSERT_TRUE(game.select(item));
    }
    const std::string caption = game.clip("red.level.ntxt")->currentLook().label;
    EXPECT_FALSE(caption.empty());
    EXPECT_NE(caption, "Item " + std::to_string(item));
    ASSERT_FALSE(picture.art.empty());
    EXPECT_TRUE(picture.label.empty()) << picture.label;
    auto [same, own] = drawnPictures.emplace(drawing(picture.art), item);
    EXPECT_TRUE(own) << "drawn like item " << same->second;
    if (auto it = known.find(item); it != known.end()) { EXPECT_EQ(caption, it->second); }
    auto [other, fresh] = named.emplace(caption, item);
    EXPECT_TRUE(fresh) << "named like item " << other->second;

    const Look& icon = game.clip(Level3Driver::icon(item))->currentLook();
    ASSERT_FALSE(icon.art.empty());
    EXPECT_TRUE(icon.label.empty()) << icon.label;
    auto [sameIcon, ownIcon] = drawnIcons.emplace(drawing(icon.art), item);
    EXPECT_TRUE(ownIcon) << "icon drawn like item " << sameIcon->second;
    game.level()->coomonremo();
  }
}

}  // namespace
}  // namespace vel::test
