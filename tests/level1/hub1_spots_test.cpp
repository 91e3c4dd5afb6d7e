// Hub 1: opening and closing spots, finished spots, and reopening across visits.
#include <gtest/gtest.h>

#include "hub1_driver.h"
#include "props/scene_hub.h"

namespace vel::test {
namespace {

using V = MyVar1;

// A click has two halves. At once it sets HitClip and raises the spot to the top child index, and
// one frame later the spot moves to frame 2, TopCount becomes k and the arrows hide. Closing
// undoes all of it, so TopCount is 0 whenever no spot is open.
TEST(Hub1, ASpotOpensAfterItsDelayAndTheBackButtonClosesIt) {
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    Hub1Driver game;
    game.play();
    EXPECT_FALSE(game.find(Hub1Driver::back())->visible);
    ASSERT_TRUE(game.click(Hub1Driver::spot(k)));
    EXPECT_EQ(game.clip(Hub1Driver::spot(k))->currentFrame(), 1) << "not before the 10 ms delay";
    EXPECT_TRUE(V::HitClip);
    EXPECT_EQ(game.clip(Hub1Driver::kHub)->getChildIndex(game.find(Hub1Driver::spot(k))),
              game.clip(Hub1Driver::kHub)->numChildren() - 1)
        << "the opening spot lies above the others";
    game.advanceFrames(1);
    EXPECT_EQ(game.clip(Hub1Driver::spot(k))->currentFrame(), 2);
    EXPECT_EQ(V::TopCount, k);
    EXPECT_FALSE(game.find("red.level.Left_btn")->visible);
    EXPECT_FALSE(game.find("red.level.Right_btn")->visible);
    EXPECT_TRUE(game.reachable(Hub1Driver::back()));

    ASSERT_TRUE(game.closeZoom());
    EXPECT_EQ(game.clip(Hub1Driver::spot(k))->currentFrame(), 1);
    EXPECT_EQ(V::TopCount, 0);
    EXPECT_FALSE(V::HitClip);
    EXPECT_FALSE(game.find(Hub1Driver::back())->visible);
    EXPECT_TRUE(game.arrowsShown()) << "both arrows, though the scene itself hides the right one";
    EXPECT_TRUE(game.reachable(Hub1Driver::spot(k))) << "wired again";
  }
}

TEST(Hub1, AFinishedSpotNoLongerOpens) {
  struct Case {
    int spot;
    // All of these flags together finish the spot. Spot 5 needs two, the piece taken and the
    // puzzle solved, so one of them alone leaves it openable.
    std::vector<bool*> flags;
  };
  const Case cases[] = {{1, {&V::clue1_taken}},
                        {2, {&V::lighter_taken}},
                        {3, {&V::obj1_taken}},
                        {4, {&V::key_hit}},
                        {5, {&V::piece1_taken, &V::puzzle}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spot);
    Hub1Driver game;
    game.play();
    for (bool* flag : c.flags) *flag = true;
    // The flags are set behind the scene's back, and buttonMode is settled when the scene is
    // entered, so the hub must be left and entered again before the check.
    game.leaveAndComeBack();
    Clip* spot = game.clip(Hub1Driver::spot(c.spot));
    EXPECT_FALSE(spot->buttonMode);
    game.click(Hub1Driver::spot(c.spot));
    game.advanceFrames(2);
    EXPECT_NE(spot->currentFrame(), 2);
    EXPECT_EQ(V::TopCount, 0);
  }
}

TEST(Hub1, TheHeartLockSpotStaysOpenableUntilTheTilePuzzleIsSolvedToo) {
  Hub1Driver game;
  game.play();
  // The puzzle flag stays clear on purpose: with piece1_taken alone, spot 5's condition from the
  // table above is only half met.
  V::heart = V::piece1_taken = true;
  game.leaveAndComeBack();
  EXPECT_TRUE(game.open(5));
  EXPECT_EQ(game.clip(Hub1Driver::zoom(5))->currentFrame(), 4) << "solved: straight to the open lock";
  EXPECT_FALSE(game.find(Hub1Driver::zoom(5) + ".piece1")->visible);
}

TEST(Hub1, ASpotFinishedAfterItWasWiredDoesNothingOnItsTap) {
  Hub1Driver game;
  game.play();
  // There is no new visit after this line, so the click handler is still attached and the click
  // still lands. The handler itself has to look at the flag before it sets HitClip or starts the
  // delay.
  V::obj1_taken = true;
  ASSERT_TRUE(game.click(Hub1Driver::spot(3)));
  game.advanceFrames(2);
  EXPECT_EQ(game.clip(Hub1Driver::spot(3))->currentFrame(), 1);
  EXPECT_FALSE(V::HitClip);
}

TEST(Hub1, TopCountReopensItsSpotOnEntryWithoutTheDelay) {
  for (int k : {2, 3, 5}) {
    SCOPED_TRACE(k);
    Hub1Driver game;
    game.play();
    ASSERT_TRUE(game.open(k));
    game.leaveAndComeBackWithSpotOpen();
    // Frame 2 is expected with no advanceFrames in the test, unlike a tap, which needs one more
    // frame to get there.
    EXPECT_EQ(game.clip(Hub1Driver::spot(k))->currentFrame(), 2);
    EXPECT_EQ(V::TopCount, k);
    EXPECT_TRUE(V::HitClip);
    EXPECT_FALSE(game.find("red.level.Left_btn")->visible);
    EXPECT_TRUE(game.reachable(Hub1Driver::back()));
    ASSERT_TRUE(game.closeZoom());
    EXPECT_TRUE(game.arrowsShown());
  }
}

// Opening a spot removes the click listener of that spot only. The other four stay wired, and the
// open spot keeps taps for itself by lying at the highest child index.
TEST(Hub1, OtherSpotsKeepTheirHandlersWhileOneIsOpen) {
  Hub1Driver game;
  game.play();
  ASSERT_TRUE(game.open(2));
  auto* hub = dynamic_cast<SceneHub*>(game.find(Hub1Driver::kHub));
  for (int k : {1, 3, 4, 5}) {
    EXPECT_TRUE(game.find(Hub1Driver::spot(k))->hasEventListener(EventType::Click)) << k;
  }
  EXPECT_FALSE(game.find(Hub1Driver::spot(2))->hasEventListener(EventType::Click));
  EXPECT_EQ(hub->getChildIndex(game.find(Hub1Driver::spot(2))), hub->numChildren() - 1);
}

TEST(Hub1, TheSpoonIsTakenWithOnePressAndStaysTaken) {
  Hub1Driver game;
  game.play();
  ASSERT_TRUE(game.press(std::string(Hub1Driver::kHub) + ".spoon"));
  EXPECT_TRUE(V::spoon_taken);
  EXPECT_FALSE(game.find(std::string(Hub1Driver::kHub) + ".spoon")->visible);
  // The flag and the hiding take effect on the press, but the item's number, 3, is checked in the
  // level's array only after kTakeMs.
  game.advanceMs(Hub1Driver::kTakeMs);
  EXPECT_EQ(game.level()->array, std::vector<int>{3});
  game.leaveAndComeBack();
  EXPECT_FALSE(game.find(std::string(Hub1Driver::kHub) + ".spoon")->visible);
}

TEST(Hub1, TheOtherScenesShowAWrapperWithAnEmptyHub) {
  Hub1Driver game;
  game.play();
  const char* scenes[] = {"f1", "f2", "f3", "f4", "f5"};
  for (int i = 0; i < 5; ++i) {
    game.level()->gotoAndStop(scenes[i]);
    // Scene labels and wrapper names are offset by one: i = 0 pairs "f1" with dor2, and i = 4
    // pairs "f5" with dor6.
    const std::string wrapper = "red.level.dor" + std::to_string(i + 2);
    ASSERT_TRUE(game.exists(wrapper + ".dor")) << scenes[i];
    EXPECT_FALSE(game.find(wrapper + ".Down_btn")->visible);
  }
}

}  // namespace
}  // namespace vel::test

namespace vel::test {
namespace {

// The pending opening must end with its scene. If it still fired on f1, TopCount would name a spot
// that is not there, or input could stay off.
TEST(Hub1, ASceneLeftDuringASpotsOpeningOpensNothing) {
  Hub1Driver game;
  game.play();
  ASSERT_TRUE(game.click(Hub1Driver::spot(2)));
  ASSERT_TRUE(game.click("red.level.Left_btn")) << "the arrows still show during the delay";
  game.advanceFrames(2);
  EXPECT_EQ(game.level()->currentLabel(), "f1");
  EXPECT_EQ(MyVar1::TopCount, 0);
  EXPECT_TRUE(game.level()->mouseEnabled);
  // This brings back the scene with spot 2, which must be shut and wired as if it had never been
  // tapped.
  ASSERT_TRUE(game.click("red.level.Left_btn"));
  EXPECT_EQ(game.clip(Hub1Driver::spot(2))->currentFrame(), 1);
  EXPECT_TRUE(game.reachable(Hub1Driver::spot(2)));
}

}  // namespace
}  // namespace vel::test
