// The three clues record the look only when their spot is opened.
#include <gtest/gtest.h>

#include "level2_driver.h"

namespace vel::test {
namespace {

using V = MyVar2;

class Level2Clues : public ::testing::Test, public Level2Driver {
 protected:
  void SetUp() override { play(); }
};

TEST_F(Level2Clues, OpeningTheCluesSpotSetsItsFlagEnteringTheSceneDoesNot) {
  struct Case {
    int hub, spot;
    bool* seen;
  } cases[] = {{3, 4, &V::done5}, {4, 3, &V::boat2}, {5, 5, &V::boat1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hub);
    toScene(c.hub);
    EXPECT_FALSE(*c.seen);
    ASSERT_TRUE(open(c.hub, c.spot));
    EXPECT_TRUE(*c.seen);
    ASSERT_TRUE(closeZoom(c.hub));
    EXPECT_TRUE(*c.seen) << "never cleared";
    ASSERT_TRUE(open(c.hub, c.spot)) << "the clue can be seen again";
    ASSERT_TRUE(closeZoom(c.hub));
  }
}

TEST_F(Level2Clues, AClueSpotReopenedOnEntrySetsItsFlag) {
  V::TopCount = 5;
  V::lastFrame = 8;  // as a resume onto the spot's own scene, "f4"
  toScene(5);
  EXPECT_TRUE(V::boat1);
  EXPECT_FALSE(V::boat2);
}

}  // namespace
}  // namespace vel::test
