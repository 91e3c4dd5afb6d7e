// Hub 1's exit door: the key in the keyhole, the opening door, the level-end
// overlay and the end page, however the open door is reached.
#include <gtest/gtest.h>

#include <functional>

#include "display/text_field.h"
#include "hub1_driver.h"
#include "shell/level_end_overlay.h"

namespace vel::test {
namespace {

using V = MyVar1;

// Serves both as the spot's number in clip paths and as the value of TopCount while the spot is
// open.
constexpr int kDoorSpot = 4;
// Frames from the overlay's start to the end page: its animation from frame 2 on to 48, which hands over.
constexpr int kOverlayFrames = 46;
// Frames of the opening, 3 to 45.
constexpr int kOpeningFrames = 43;

std::string keyhole() { return Hub1Driver::zoom(kDoorSpot); }
// Looks the clip up on each call, so a test that leaves the scene and comes back does not keep a
// pointer from before.
Clip* door(Hub1Driver& game) { return game.clip(Hub1Driver::spot(kDoorSpot)); }

// Key in hand and selected, the keyhole open.
void atTheKeyhole(Hub1Driver& game) {
  game.play();
  // Item 3 has no part in opening the door. It stays in the bar after the key is used up, so that
  // expectTornDown has an icon left to inspect.
  game.give(3);
  game.give(6);
  ASSERT_TRUE(game.open(kDoorSpot));
  ASSERT_TRUE(game.select(6));
}

void turnTheKey(Hub1Driver& game) {
  atTheKeyhole(game);
  ASSERT_TRUE(game.click(keyhole() + ".w1"));
}

// The run is torn down: input off, no run timer, the bar's icons dead.
void expectTornDown(Hub1Driver& game) {
  // Needs item 3 in the bar, and must be called before the end page appears, because the level's
  // input is on again there.
  LevelDocument& level = *game.level();
  EXPECT_FALSE(level.mouseEnabled || level.mouseChildren) << "input off until the end page";
  EXPECT_TRUE(level.gameStatus);
  EXPECT_FALSE(level.gid.running());
  EXPECT_FALSE(level.tInt.running());
  EXPECT_FALSE(game.find(Hub1Driver::icon(3))->hasEventListener(EventType::Press));
  EXPECT_FALSE(game.find(Hub1Driver::icon(3))->buttonMode);
}

void expectEndPageWithin(Hub1Driver& game, int frames) {
  // Pins the exact frame: with 46, the label must still differ after 45 advances and match after
  // the next. Call it on the frame where the overlay starts.
  game.advanceFrames(frames - 1);
  EXPECT_NE(game.level()->currentLabel(), "finalpages") << "not before the overlay has run";
  game.advanceFrames(1);
  EXPECT_EQ(game.level()->currentLabel(), "finalpages");
}

TEST(ExitDoor, TheKeyTurnsTheDoorOpensAndTheLevelEndsOnItsEndPage) {
  Hub1Driver game;
  turnTheKey(game);
  EXPECT_TRUE(V::key_hit);
  EXPECT_EQ(game.level()->array, std::vector<int>{3}) << "the key leaves the bar";
  EXPECT_TRUE(game.level()->mouseEnabled) << "input stays on during the turn";
  game.advanceFrames(3);  // keyhole frames 3, 4, 5
  EXPECT_EQ(door(game)->currentFrame(), 3) << "the turned key closes the zoom and opens the door";
  EXPECT_EQ(V::TopCount, 0);
  EXPECT_FALSE(game.find(Hub1Driver::back())->visible);
  EXPECT_TRUE(game.find("red.level.Right_btn")->visible);
  // A click on a control that is visible but cannot receive input returns false, so this tells the
  // two states apart.
  EXPECT_FALSE(game.click("red.level.Right_btn")) << "shown, but input is off";
  expectTornDown(game);
  // Kept now because the end page sets the level's score to 0 while its text still shows the total
  // reached.
  const int score = game.level()->score;

  // The door already stands on frame 3, the first of the 43, so 42 advances bring it to 45, and
  // the overlay is running on that same frame.
  game.advanceFrames(kOpeningFrames - 1);
  EXPECT_EQ(door(game)->currentFrame(), 45);
  EXPECT_TRUE(game.shell().nMc()->running());
  expectEndPageWithin(game, kOverlayFrames);

  LevelDocument& level = *game.level();
  EXPECT_EQ(game.clip("nMc")->currentFrame(), 1) << "the overlay is idle again";
  EXPECT_EQ(dynamic_cast<TextField*>(game.find("red.level.total_txt"))->text, std::to_string(score));
  EXPECT_EQ(level.score, 0);
  EXPECT_TRUE(game.shell().state().LevelCompletbg);
  EXPECT_FALSE(game.shell().state().FinalAdShow);
  EXPECT_FALSE(V::key_hit) << "the state store is back at its start";
  EXPECT_EQ(V::so().size(), 0u);
  EXPECT_FALSE(level.gametimeStart);
  EXPECT_FALSE(level.gid.running());
  EXPECT_FALSE(level.tInt.running());
  EXPECT_TRUE(level.mouseEnabled);
  EXPECT_EQ(game.sound().calls().back().action, RecordingSound::Action::StopAll);

  // The end page must be usable as well as visible: its button leads back to the play page.
  ASSERT_TRUE(game.press("red.level.again_btn"));
  EXPECT_EQ(level.currentLabel(), "playpage");
}

// However the open door is reached, the run is torn down once and the overlay
// started once, so the end page follows one overlay run after the door opened.
TEST(ExitDoor, EveryWayToTheOpenDoorTearsDownAndEndsTheLevelOnce) {
  struct Case {
    const char* way;
    std::function<void(Hub1Driver&)> reach;
    // 0 where the door is at frame 45 as soon as reach returns; 42 where it has only begun to open
    // at frame 3.
    int framesToOpen;  // until the door stands open
  };
  const Case cases[] = {
      {"a back tap during the key's turn",
       [](Hub1Driver& game) {
         turnTheKey(game);
         // One frame into the three-frame turn. Closing the zoom here skips the opening, and the
         // door goes straight to frame 45.
         game.advanceFrames(1);
         ASSERT_TRUE(game.closeZoom());
         EXPECT_EQ(door(game)->currentFrame(), 45);
       },
       0},
      {"a resumed game with the key used",
       [](Hub1Driver& game) {
         game.play();
         game.give(3);
         // Sets the flag directly instead of playing the turn, so the scene finds the key already
         // used when it is entered again.
         V::key_hit = true;
         game.leaveAndComeBack();
         EXPECT_EQ(door(game)->currentFrame(), 45);
       },
       0},
      {"a resumed game saved during the turn",
       [](Hub1Driver& game) {
         game.play();
         game.give(3);
         V::key_hit = true;
         // Together with key_hit this describes a game left with the keyhole still open; on return
         // the door plays its opening from frame 3, and TopCount goes back to 0.
         V::TopCount = kDoorSpot;
         game.leaveAndComeBackWithSpotOpen();
         EXPECT_EQ(door(game)->currentFrame(), 3) << "the keyhole finds the key turned and opens the door";
         EXPECT_EQ(V::TopCount, 0);
       },
       kOpeningFrames - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    Hub1Driver game;
    c.reach(game);
    // Checked before any further frame runs: the teardown belongs to the moment the door starts to
    // open or is found open, not to the overlay's end.
    expectTornDown(game);
    game.advanceFrames(c.framesToOpen);
    EXPECT_EQ(door(game)->currentFrame(), 45);
    EXPECT_TRUE(game.shell().nMc()->running());
    // The exact count is what shows a single start, since an overlay begun late or begun again
    // would reach the end page on a later frame.
    expectEndPageWithin(game, kOverlayFrames);
    EXPECT_TRUE(game.shell().state().LevelCompletbg);
  }
}

TEST(ExitDoor, TheKeyholeTurnsOnlyForTheKey) {
  struct Case {
    const char* selection;
    int give;
    // 0 means that nothing is selected. The first case holds the key without selecting it, so
    // having it in the bar is not enough.
    int select;
  };
  const Case cases[] = {{"nothing selected", 6, 0}, {"another item selected", 3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selection);
    Hub1Driver game;
    game.play();
    game.give(c.give);
    ASSERT_TRUE(game.open(kDoorSpot));
    if (c.select) { ASSERT_TRUE(game.select(c.select)); }
    ASSERT_TRUE(game.click(keyhole() + ".w1"));
    // Longer than the three frames of a turn, so one started by mistake would have shown its
    // effects by now.
    game.advanceFrames(5);
    EXPECT_FALSE(V::key_hit);
    EXPECT_EQ(game.clip(keyhole())->currentFrame(), 1);
    EXPECT_EQ(game.level()->array, std::vector<int>{c.give});
    if (c.select) { EXPECT_EQ(game.clip(Hub1Driver::icon(c.select))->currentFrame(), 2) << "still selected"; }
  }
}

}  // namespace
}  // namespace vel::test

namespace vel::test {
namespace {

// The animation starts on frame 2, so 10 advances give 12; a restart would have put it back on 2.
// The advances 10 + 35 + 1 add up to the 46 of one undisturbed run, which ends on frame 48.
TEST(LevelEndOverlay, ASecondStartWhileItRunsChangesNothing) {
  Hub1Driver game;
  game.play();
  LevelEndOverlay& overlay = *game.shell().nMc();
  EXPECT_FALSE(overlay.running());
  overlay.startLevelEnd();
  game.advanceFrames(10);
  overlay.startLevelEnd();
  EXPECT_EQ(overlay.ins()->currentFrame(), 12) << "not started again";
  // Brings the animation to frame 47, past the request on 37 and one short of the hand-over, the
  // only stretch in which the flag can be seen set.
  game.advanceFrames(35);
  EXPECT_TRUE(game.shell().state().FinalAdShow) << "frame 37 asked for the interstitial";
  game.advanceFrames(1);
  EXPECT_FALSE(game.shell().state().FinalAdShow) << "the hand-over cleared it";
  EXPECT_EQ(game.level()->currentLabel(), "finalpages");
  EXPECT_EQ(overlay.currentFrame(), 1);
}

// Held frames do not count towards the run: 2 + 5 gives 7, the 100 frames under hold leave it
// there, and 41 more after the release reach 48.
TEST(LevelEndOverlay, AHeldAnimationWaitsUntilItIsReleased) {
  Hub1Driver game;
  game.play();
  LevelEndOverlay& overlay = *game.shell().nMc();
  overlay.startLevelEnd();
  game.advanceFrames(5);
  overlay.holdAnimation();
  game.advanceFrames(100);
  EXPECT_EQ(overlay.ins()->currentFrame(), 7);
  overlay.releaseAnimation();
  game.advanceFrames(41);
  EXPECT_EQ(game.level()->currentLabel(), "finalpages");
}

}  // namespace
}  // namespace vel::test
