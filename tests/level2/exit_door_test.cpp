// Level 2's exit door: hub 6's spot m1, its covered keyhole, the final key and
// the opening that starts the level end.
#include <gtest/gtest.h>

#include "level2_driver.h"
#include "shell/level_end_overlay.h"

namespace vel::test {
namespace {

using V = MyVar2;

// Each test starts in scene 6 and reads the outcome from the door clip's frame, the V flags and
// the shell's overlay.
class Level2ExitDoor : public ::testing::Test, public Level2Driver {
 protected:
  static constexpr int kKey = 37;
  void SetUp() override {
    play();
    toScene(6);
  }
  static std::string door() { return spot(6, 1) + ".zoom"; }
  static std::string keyhole() { return door() + ".keyhole"; }
  // Stands on frame 1 during play and on frame 2 once the level end has started.
  Clip* overlay() { return shell().nMc(); }
};

TEST_F(Level2ExitDoor, TheCoverClosesAgainAtEveryOpening) {
  ASSERT_TRUE(open(6, 1));
  ASSERT_TRUE(click(keyhole() + ".cc"));
  EXPECT_EQ(clip(keyhole())->currentFrame(), 2);
  ASSERT_TRUE(closeZoom(6));
  ASSERT_TRUE(open(6, 1));
  EXPECT_EQ(clip(keyhole())->currentFrame(), 1);
  EXPECT_FALSE(exists(keyhole() + ".w1"));
}

TEST_F(Level2ExitDoor, OnlyTheFinalKeyOpensTheDoor) {
  struct Case {
    const char* what;
    int selected;  // 0: none
  } cases[] = {{"no item", 0}, {"another item", 2}};
  // Both items are held in both rows, so the first row shows that holding the key is not enough:
  // it must be selected.
  give(kKey);
  give(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(open(6, 1));
    // Reopening the spot puts the cover back, so each row has to tap it away before w1 can be
    // reached.
    ASSERT_TRUE(click(keyhole() + ".cc"));
    if (c.selected) {
      ASSERT_TRUE(select(c.selected));
    }
    ASSERT_TRUE(click(keyhole() + ".w1"));
    EXPECT_FALSE(V::finalkey_hit);
    EXPECT_TRUE(holds(kKey));
    EXPECT_EQ(clip(door())->currentFrame(), 1);
    ASSERT_TRUE(closeZoom(6));
  }
}

TEST_F(Level2ExitDoor, TheKeyLeavesTheBarAndTheDoorOpensWithInputOffThenStartsTheLevelEnd) {
  give(kKey);
  ASSERT_TRUE(open(6, 1));
  ASSERT_TRUE(click(keyhole() + ".cc"));
  ASSERT_TRUE(select(kKey));
  ASSERT_TRUE(click(keyhole() + ".w1"));
  EXPECT_TRUE(V::finalkey_hit);
  EXPECT_FALSE(holds(kKey));
  EXPECT_FALSE(inputOn());
  EXPECT_EQ(overlay()->currentFrame(), 1);
  advanceFrames(40);
  EXPECT_FALSE(reachable(back(6))) << "no tap lands during the opening";
  // With the 40 above this makes 100 frames, past the 85 on which the door comes to rest.
  advanceFrames(60);
  EXPECT_EQ(clip(door())->currentFrame(), 85);
  EXPECT_EQ(overlay()->currentFrame(), 2);
  EXPECT_EQ(V::TopCount, 1) << "the zoom stays open";
}

TEST_F(Level2ExitDoor, AGameResumedAfterTheKeysUseLandsOnTheOpenDoorAndEndsTheLevel) {
  // Both values must be set before toScene. SetUp already stands in scene 6, so toScene steps out
  // to scene 1 (6 % 6 is index 0) and back, and the hub is built anew from them.
  V::finalkey_hit = true;
  V::TopCount = 1;
  toScene(6);
  EXPECT_EQ(clip(door())->currentFrame(), 85);
  EXPECT_EQ(clip(door())->currentLabel(), "a3");
  EXPECT_EQ(overlay()->currentFrame(), 2);
}

}  // namespace
}  // namespace vel::test
