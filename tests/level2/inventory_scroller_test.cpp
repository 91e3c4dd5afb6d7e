// Level 2's bar scrolls its items a page per arrow tap, within its bounds.
#include <gtest/gtest.h>

#include "level2_driver.h"

namespace vel::test {
namespace {

// Taps the bar's two arrows and reads the y of the item content, which a step moves by 341: up
// lowers it and down raises it. Input is off while a step runs, so each check of the resting place
// first waits kStepMs. Item 2 is given in SetUp so that there is an icon whose selection can be
// watched.
class Level2Scroller : public ::testing::Test, public Level2Driver {
 protected:
  static constexpr Clock::Ms kStepMs = 1100;
  void SetUp() override {
    play();
    give(2);
  }
  static std::string arrow(const char* name) { return std::string("red.level.pannals.") + name; }
  DisplayObject* content() { return find("red.level.pannals.content"); }
  bool selected(int item) { return clip(icon(item))->currentFrame() == 2; }
};

// The bounds are 0 and -3751, which is eleven steps of 341. The row from -3410, ten steps down,
// shows that the last step is still allowed, and the row from -3751 that a twelfth is not.
TEST_F(Level2Scroller, EachArrowStepsWithinItsBoundAndClearsTheSelection) {
  struct Case {
    const char* what;
    double from;
    bool up;
    double to;
  } cases[] = {
      {"down at the top does nothing", 0, false, 0},
      {"up from the top", 0, true, -341},
      {"up from -3410 still steps", -3410, true, -3751},
      {"up at -3751 does nothing", -3751, true, -3751},
      {"down from -341", -341, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    content()->y = c.from;
    clip(icon(2))->gotoAndStop(2);  // selected; scrolled off, it could not be pressed
    const bool moves = c.to != c.from;
    if (c.up) {
      ASSERT_TRUE(press(arrow("Up_Arr")));
    } else {
      ASSERT_TRUE(click(arrow("Down_Arr")));
    }
    EXPECT_EQ(inputOn(), !moves) << "input is off for a step";
    EXPECT_EQ(selected(2), !moves) << "a step clears the selection, a refused tap leaves it";
    advanceMs(kStepMs);
    EXPECT_DOUBLE_EQ(content()->y, c.to);
    EXPECT_TRUE(inputOn());
    level()->prev();
  }
}

TEST_F(Level2Scroller, APickUpBringsTheItemsBackToTheTop) {
  ASSERT_TRUE(press(arrow("Up_Arr")));
  advanceMs(kStepMs);
  ASSERT_TRUE(press(arrow("Up_Arr")));
  advanceMs(kStepMs);
  ASSERT_DOUBLE_EQ(content()->y, -682);
  // Two steps have brought the content to -682. The next step after the pick-up ends at -341 and
  // not at -1023, so it counts from the restored top.
  give(3);
  EXPECT_DOUBLE_EQ(content()->y, 0);
  ASSERT_TRUE(press(arrow("Up_Arr")));
  advanceMs(kStepMs);
  EXPECT_DOUBLE_EQ(content()->y, -341);
}

// The strip shows, and takes taps, only through the bar's window, a page of
// ten icons: the eleventh item held waits on the next page until Up turns to
// it, and no page covers the bar's title or its arrows.
TEST_F(Level2Scroller, TheStripShowsOnePageThroughTheBarsWindow) {
  for (int n : {3, 4, 6, 8, 9, 10, 11, 12, 13, 14}) give(n);  // eleven held, item 2 the oldest
  EXPECT_FALSE(reachable(icon(2))) << "on the second page";
  EXPECT_TRUE(reachable(icon(14)));
  ASSERT_TRUE(press(arrow("Up_Arr")));
  advanceMs(kStepMs);
  EXPECT_TRUE(reachable(icon(2)));
  EXPECT_FALSE(reachable(icon(14)));
  for (const char* part : {"title", "Up_Arr", "Down_Arr"}) EXPECT_TRUE(reachable(arrow(part))) << part;
  ASSERT_TRUE(click(arrow("Down_Arr")));
  advanceMs(kStepMs);
  EXPECT_TRUE(reachable(icon(14)));
  EXPECT_FALSE(reachable(icon(2)));
}

TEST_F(Level2Scroller, TheLevelsOwnSoundDialogWaitsOffTheStage) {
  DisplayObject* dialog = find("red.level.mute_bg");
  ASSERT_NE(dialog, nullptr);
  EXPECT_DOUBLE_EQ(dialog->y, -650);
  EXPECT_FALSE(reachable("red.level.mute_bg.cls"));
}

}  // namespace
}  // namespace vel::test
