/*
 * Drives the scene arrows of the three levels by simulated taps and checks the scene reached, the
 * sound played and the scene recorded. A table covers the listed arrows after their scene has been
 * entered again. Separate tests cover the scene where a new game ran its set-up, where an arrow
 * acts at the press, and later scenes of levels 1 and 2, where it waits for the click. Each case
 * builds its own LevelFixture and calls open and newGame before it enters a scene.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "level_fixture.h"

namespace vel::test {
namespace {

// One tap on one arrow of one scene; lands is where the player ends up,
// nullptr when the scene does not show that arrow.
struct ArrowTap {
  int level;
  const char* scene;
  const char* arrow;
  const char* lands;
};

// Levels 1 and 2 share one map, a row of scenes from main to f5. Left leads from main to f1 but
// back towards main from the others, and Right leads on; Up goes from f1 to f2 and from f4 back to
// f2.
std::vector<ArrowTap> levelOneOrTwo(int level) {
  return {
      {level, "main", "Left_btn", "f1"}, {level, "main", "Right_btn", nullptr},
      {level, "main", "Up_btn", nullptr}, {level, "main", "Down_btn", nullptr},
      {level, "f1", "Left_btn", "main"}, {level, "f1", "Right_btn", "f2"},
      {level, "f1", "Up_btn", "f2"},
      {level, "f1", "Down_btn", nullptr},
      {level, "f2", "Left_btn", "f1"}, {level, "f2", "Right_btn", "f3"},
      {level, "f2", "Up_btn", nullptr}, {level, "f2", "Down_btn", nullptr},
      {level, "f3", "Left_btn", "f2"}, {level, "f3", "Right_btn", "f4"},
      {level, "f3", "Up_btn", nullptr}, {level, "f3", "Down_btn", nullptr},
      {level, "f4", "Left_btn", "f3"}, {level, "f4", "Right_btn", "f5"},
      {level, "f4", "Up_btn", "f2"}, {level, "f4", "Down_btn", nullptr},
      {level, "f5", "Left_btn", "f4"}, {level, "f5", "Right_btn", nullptr},
      {level, "f5", "Up_btn", nullptr}, {level, "f5", "Down_btn", nullptr},
  };
}

std::vector<ArrowTap> allTaps() {
  std::vector<ArrowTap> taps = levelOneOrTwo(1);
  for (const ArrowTap& tap : levelOneOrTwo(2)) taps.push_back(tap);
  // Level 3 starts to the right instead, and on f5 both side arrows lead back to f4. Pairs missing
  // from these rows are not checked.
  const std::vector<ArrowTap> three = {
      {3, "main", "Right_btn", "f1"}, {3, "main", "Left_btn", nullptr}, {3, "main", "Down_btn", nullptr},
      {3, "f1", "Right_btn", "f2"},   {3, "f1", "Left_btn", "main"},    {3, "f2", "Right_btn", "f3"},
      {3, "f2", "Left_btn", "f1"},    {3, "f3", "Right_btn", "f4"},     {3, "f3", "Left_btn", "f2"},
      {3, "f4", "Right_btn", "f5"},   {3, "f4", "Left_btn", "f3"},      {3, "f5", "Right_btn", "f4"},
      {3, "f5", "Left_btn", "f4"},    {3, "f5", "Down_btn", nullptr},
  };
  taps.insert(taps.end(), three.begin(), three.end());
  return taps;
}

TEST(LevelArrows, EveryArrowOfEverySceneLeadsWhereItsTableSays) {
  for (const ArrowTap& tap : allTaps()) {
    SCOPED_TRACE(::testing::Message() << "level " << tap.level << " " << tap.scene << " " << tap.arrow);
    LevelFixture f(tap.level);
    f.open();
    f.newGame();
    f.enter(tap.scene);
    // Drops the sounds made by opening and starting, so that only the tap's own are compared.
    f.driver.sound().clearCalls();
    bool tapped = f.driver.click(f.at(tap.arrow));
    if (!tap.lands) {
      EXPECT_FALSE(tapped) << "the arrow should not show";
      EXPECT_EQ(f.label(), tap.scene);
      continue;
    }
    ASSERT_TRUE(tapped);
    EXPECT_EQ(f.label(), tap.lands);
    std::vector<std::string> expected;
    // A change of scene sounds once, in the level's own spelling: "Button" on levels 1 and 2,
    // "button" on level 3.
    if (std::string(tap.lands) != tap.scene) expected.push_back(f.state().arrowSound);
    EXPECT_EQ(f.driver.sound().played(), expected);
  }
}

// On the scene where the run's set-up ran, an arrow acts at the press; the
// release lands on the next scene's arrow, which never saw the press.
TEST(LevelArrows, OnTheSetUpSceneATapMovesAtThePressAndOnlyOnce) {
  struct Case {
    int level;
    const char* arrow;
  } cases[] = {{1, "Left_btn"}, {2, "Left_btn"}, {3, "Right_btn"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level);
    LevelFixture f(c.level);
    f.open();
    f.newGame();
    f.driver.sound().clearCalls();
    // The point is fixed before the press, because the press changes the scene; the release must
    // then come at the same spot, whatever lies there.
    std::optional<Point> finger = f.driver.tapPoint(f.driver.find(f.at(c.arrow)));
    ASSERT_TRUE(finger);
    f.driver.pressAt(*finger);
    EXPECT_EQ(f.label(), "f1");
    f.driver.releaseAt(*finger);
    EXPECT_EQ(f.label(), "f1");
    // A single entry shows that the release did not set off a second move.
    EXPECT_EQ(f.driver.sound().played(), std::vector<std::string>{f.state().arrowSound});
  }
}

TEST(LevelArrows, LaterScenesOfLevelsOneAndTwoMoveOnTheClickNotThePress) {
  for (int level : {1, 2}) {
    LevelFixture f(level);
    f.open();
    f.newGame();
    // This tap only leaves main, whose arrows act at the press; f1 is the first later scene.
    ASSERT_TRUE(f.driver.click(f.at("Left_btn")));
    ASSERT_EQ(f.label(), "f1");
    ASSERT_TRUE(f.driver.press(f.at("Right_btn")));
    EXPECT_EQ(f.label(), "f1") << "level " << level;
    ASSERT_TRUE(f.driver.release(f.at("Right_btn")));
    EXPECT_EQ(f.label(), "f2") << "level " << level;
  }
}

// A closing spot shows the right arrow on "main" and "f5" (levels 1 and 2) and
// the left one on level 3's "main"; it must lead on at every entry, not only
// where the run's set-up wired the arrows.
TEST(LevelArrows, TheArrowAClosingSpotShowsLeadsOnAtEveryEntry) {
  for (int level : {1, 2}) {
    for (auto [scene, next] : {std::pair{"main", "f1"}, std::pair{"f5", "f4"}}) {
      SCOPED_TRACE(std::string("level ") + std::to_string(level) + " " + scene);
      LevelFixture f(level);
      f.open();
      f.newGame();
      // Going by f2 makes the next entry a later one, so the arrows as the set-up wired them on
      // main are not what is tested.
      f.enter("f2");
      f.enter(scene);
      f.driver.find(f.at("Right_btn"))->visible = true;  // as a closing spot shows it
      ASSERT_TRUE(f.driver.click(f.at("Right_btn")));
      EXPECT_EQ(f.label(), next);
    }
  }
  SCOPED_TRACE("level 3 main");
  LevelFixture f(3);
  f.open();
  f.newGame();
  f.driver.find(f.at("Left_btn"))->visible = true;  // as a closing spot shows it
  ASSERT_TRUE(f.driver.press(f.at("Left_btn")));
  EXPECT_EQ(f.label(), "f1");
}

TEST(LevelArrows, EverySceneRecordsItselfAsTheOneToResumeWithoutAFlush) {
  const char* labels[] = {"main", "f1", "f2", "f3", "f4", "f5"};
  for (int level : {1, 2, 3}) {
    LevelFixture f(level);
    f.open();
    f.newGame();
    auto& store = dynamic_cast<MemoryStore&>(f.state().so());
    for (int frame = 4; frame <= 9; ++frame) {
      SCOPED_TRACE(::testing::Message() << "level " << level << " frame " << frame);
      // Frames 4 to 9 are the scenes in order: 4 - 4 = 0 is main, 9 - 4 = 5 is f5.
      const std::string label = labels[frame - 4];
      f.enter(label);
      EXPECT_EQ(f.level->currentFrame(), frame);
      EXPECT_EQ(*f.state().lastFrame, frame);
      EXPECT_EQ(store.get("lastFrame"), Value(std::int64_t{frame}));
      // Null on levels 1 and 2; level 3 also keeps the label itself, such as "f3" for frame 7.
      if (f.state().zoomCount) {
        EXPECT_EQ(*f.state().zoomCount, label);
      }
    }
    EXPECT_EQ(store.flushCount(), 0);
  }
}

}  // namespace
}  // namespace vel::test
