// Level 2's items as the bar shows them: an icon for each item the level has
// and none for a number it has not, each item named alike in its caption and
// in the picture that flies in when it is taken, and a count on the token alone.
#include <gtest/gtest.h>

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
};

TEST_F(Level2Items, EachItemHasOneIconAndOneNameInItsPictureAndCaption) {
  for (int n = 1; n <= MyVar2::total; ++n) {
    SCOPED_TRACE("item " + std::to_string(n));
    ASSERT_EQ(exists(icon(n)), isItem(n));
    if (!isItem(n)) continue;
    EXPECT_FALSE(numbered(label(icon(n))));
    EXPECT_EQ(exists(icon(n) + ".gtxt"), n == kToken) << "a count only on the counted item";

    level()->subtakeInv(n);
    advanceFrames(2);
    const std::string name = label("red.level.called");
    EXPECT_FALSE(numbered(name)) << "the picture of the take";
    advanceMs(kTakeMs);
    ASSERT_TRUE(select(n));
    EXPECT_EQ(label("red.level.ntxt"), name) << "the caption names it as the picture does";
    level()->inventory().btncloserfuns();
  }
}

}  // namespace
}  // namespace vel::test
