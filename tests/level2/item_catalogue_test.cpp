// Level 2's items as the bar shows them: an icon for each item the level has
// and none for a number it has not, each item named in its caption and shown
// by a drawing of its own (or else its name) in its icon and in the picture
// that flies in when it is taken, and a count on the token alone.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/inventory/inventory.h"
#include "level2_driver.h"

namespace vel::test {
namespace {

constexpr int kLastItem = 37;
constexpr int kNoItem = 7;
constexpr int kToken = 5;

class Level2Items : public ::testing::Test, public Level2Driver {
 protected:
  void SetUp() override { play(); }
  std::string label(const std::string& path) { return clip(path)->currentLook().label; }
  static bool isItem(int n) { return n >= 1 && n <= kLastItem && n != kNoItem; }
  static bool numbered(const std::string& name) { return name.empty() || name.rfind("Item ", 0) == 0; }
  // A drawing no other item has, else a name.
  void expectShown(const Look& look, int n, std::map<std::string, int>& drawings) {
    if (look.art.empty()) {
      EXPECT_FALSE(numbered(look.label));
      return;
    }
    auto [same, own] = drawings.emplace(look.art, n);
    EXPECT_TRUE(own) << "drawn like item " << same->second;
  }
};

TEST_F(Level2Items, EachItemHasOneIconAndOneNameInItsPictureAndCaption) {
  std::map<std::string, int> icons, pictures;
  for (int n = 1; n <= MyVar2::total; ++n) {
    SCOPED_TRACE("item " + std::to_string(n));
    ASSERT_EQ(exists(icon(n)), isItem(n));
    if (!isItem(n)) continue;
    expectShown(clip(icon(n))->currentLook(), n, icons);
    EXPECT_EQ(exists(icon(n) + ".gtxt"), n == kToken) << "a count only on the counted item";

    level()->subtakeInv(n);
    advanceFrames(2);
    const Look picture = clip("red.level.called")->currentLook();
    expectShown(picture, n, pictures);
    advanceMs(kTakeMs);
    ASSERT_TRUE(select(n));
    const std::string caption = label("red.level.ntxt");
    EXPECT_FALSE(numbered(caption));
    if (picture.art.empty()) {
      EXPECT_EQ(caption, picture.label) << "the caption names it as the picture does";
    }
    level()->inventory().btncloserfuns();
  }
}

}  // namespace
}  // namespace vel::test
