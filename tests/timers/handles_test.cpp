// Which routine each timer handle holds after the events that start and stop them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "shell/my_var.h"
#include "timers_fixture.h"

namespace vel::test {
namespace {

// A game played to its first scene, left on "f3" through home-yes (which
// saves), and its level opened again on the start page.
void leaveASavedGame(TimersDriver& game) {
  // Expects a level standing on its start page. The level it began with is destroyed on the way,
  // so callers must fetch level() again afterwards.
  ASSERT_TRUE(game.click("red.level.play_btn"));
  game.level()->gotoAndStop("f3");
  Event tap = anEvent();
  game.shell().hmeyes_Fun(tap);
  ASSERT_EQ(game.level(), nullptr);
  game.openLevel(MyVar::ntmc);
}

// The level clock and the shell's tick share the handle gid, so whichever starts last holds it.
// Each case runs on all three levels with a new driver, then watches one second to see which
// routines are at work.
TEST(TimerHandles, HoldWhatEachEventLeavesInThem) {
  struct Case {
    const char* event;
    std::function<void(TimersDriver&)> steps;  // from the level's start page
    bool countdown;
    Gid gid;
  };
  const Case cases[] = {
      {"the level is created on its start page", [](TimersDriver&) {}, false, Gid::empty},
      {"play: the set-up's level clock takes gid from the shell's tick",
       [](TimersDriver& g) { ASSERT_TRUE(g.click("red.level.play_btn")); }, true, Gid::levelClock},
      {"resume: the shell's tick takes gid from the set-up's level clock",
       [](TimersDriver& g) {
         leaveASavedGame(g);
         ASSERT_TRUE(g.click("red.level.loadbtn"));
       },
       true, Gid::shellTick},
      {"next before any first scene: the set-up runs on \"main\"",
       [](TimersDriver& g) { ASSERT_TRUE(g.click("red.level.next_btns")); }, true, Gid::levelClock},
      {"next once the run's first scene was entered: no set-up",
       [](TimersDriver& g) {
         ASSERT_TRUE(g.click("red.level.play_btn"));
         // The handler is called directly, so the case does not depend on a next button being
         // within reach in the scene.
         Event tap = anEvent();
         g.shell().nxtpage(tap);
       },
       true, Gid::shellTick},
      {"next on a level that is over: no countdown",
       [](TimersDriver& g) {
         ASSERT_TRUE(g.click("red.level.play_btn"));
         g.level()->gameStatus = true;
         Event tap = anEvent();
         g.shell().nxtpage(tap);
       },
       false, Gid::shellTick},
      {"both shell routines started twice: still one routine in each handle",
       [](TimersDriver& g) {
         ASSERT_TRUE(g.click("red.level.play_btn"));
         // A start that failed to replace the running routine would show up below as 2 counts and
         // 14 points in the second, instead of 1 and 7.
         for (int i = 0; i < 2; ++i) {
           g.shell().timers().startCountdown();
           g.shell().timers().startGameTick();
         }
       },
       true, Gid::shellTick},
  };
  for (int number = 1; number <= 3; ++number) {
    for (const Case& c : cases) {
      SCOPED_TRACE("level " + std::to_string(number) + ", " + c.event);
      TimersDriver game;
      game.toLevel(number);
      c.steps(game);
      // A failed ASSERT inside the steps returns from the lambda alone, so the level is checked
      // again before it is used.
      ASSERT_NE(game.level(), nullptr);
      const OneSecond second = game.oneSecond();
      EXPECT_EQ(second.countdown, c.countdown);
      EXPECT_EQ(second.gid, c.gid) << describe(second.gid);
      // Never two routines at once: the countdown loses at most one, the score gains at most 7.
      EXPECT_LE(second.counted, 1);
      EXPECT_LE(second.points, 7);
    }
  }
}

// Checks two things after a drop: the level object is really freed, and the scheduler holds as
// many entries as it did before play.
TEST(TimerHandles, DroppingTheLevelLeavesNoRoutine) {
  struct Case {
    const char* event;
    void (Ads::*drop)(Event&);
  };
  const Case cases[] = {{"home-yes", &Ads::hmeyes_Fun}, {"next level", &Ads::NextLev_fun}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    TimersDriver game;
    game.toLevel(1);
    // Taken on the start page, before play adds its one-second routines.
    const std::size_t idle = game.game().scheduler().pendingCount();
    ASSERT_TRUE(game.click("red.level.play_btn"));
    // Long enough for the one-second routines to have fired twice and to be partway to their next
    // turn when the level goes.
    game.advanceMs(2500);
    // Held weakly, because a shared pointer here would itself keep the level alive.
    std::weak_ptr<DisplayObject> dropped = game.level()->weak_from_this();
    Event tap = anEvent();
    (game.shell().*c.drop)(tap);
    // The extra 34 ms is just over one frame at 30 a second, so the input block has run out before
    // the counts are compared.
    game.advanceMs(Ads::kInputBlockMs + 34);  // next level opens level 2 and blocks input for a while
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(game.game().scheduler().pendingCount(), idle) << "a one-second routine outlived its level";
  }
}

// Stops on both sides of the minute, where the seconds must carry over: 59 seconds give 59 * 7 =
// 413 points and 60 give 420.
TEST(LevelClock, ShowsMinutesAndSecondsAndScoresSevenASecond) {
  for (int number = 1; number <= 3; ++number) {
    SCOPED_TRACE("level " + std::to_string(number));
    TimersDriver game;
    game.toLevel(number);
    ASSERT_TRUE(game.click("red.level.play_btn"));
    LevelDocument& level = *game.level();
    game.advanceMs(59 * TimersDriver::kSecond);
    EXPECT_EQ(game.clockText(number), "00:59");
    EXPECT_EQ(level.score, 413) << "7 a second, from one routine";
    EXPECT_EQ(level.min, "00");
    EXPECT_EQ(level.sec, "59");
    game.advanceMs(TimersDriver::kSecond);
    EXPECT_EQ(game.clockText(number), "01:00");
    EXPECT_EQ(level.score, 420);
    EXPECT_EQ(level.timerunss, 60);
  }
}

TEST(LevelClock, KeepsCountingPastAnHour) {
  TimersDriver game;
  game.toLevel(1);
  ASSERT_TRUE(game.click("red.level.play_btn"));
  // 5999 seconds is 99:59. The next tick makes 6000, which must show as 100 minutes, neither
  // wrapped into hours nor cut to two digits.
  game.level()->timerunss = 100 * 60 - 1;
  game.advanceMs(TimersDriver::kSecond);
  EXPECT_EQ(game.clockText(1), "100:00");
}

// After a resume gid holds the shell's tick, so the score still grows by 3 * 7 = 21 in three
// seconds while nothing advances timerunss.
TEST(LevelClock, AResumedRunScoresThroughTheShellTickAndLeavesTheClockAlone) {
  TimersDriver game;
  game.toLevel(2);
  leaveASavedGame(game);
  ASSERT_TRUE(game.click("red.level.loadbtn"));
  LevelDocument& level = *game.level();
  // Read after the resume and compared as differences, since the run starts from saved values and
  // not from zero.
  const int seconds = level.timerunss;
  const std::string shown = game.clockText(2);
  const int score = level.score;
  game.advanceMs(3 * TimersDriver::kSecond);
  EXPECT_EQ(level.score, score + 21);
  EXPECT_EQ(level.timerunss, seconds);
  EXPECT_EQ(game.clockText(2), shown);
}

TEST(Countdown, CountsDownShowsTheCountAndStartsAgainAfterZero) {
  TimersDriver game;
  game.toLevel(1);
  ASSERT_TRUE(game.click("red.level.play_btn"));
  LevelDocument& level = *game.level();
  game.advanceMs(TimersDriver::kSecond);
  EXPECT_EQ(level.timeCnt, 479);
  EXPECT_EQ(game.countdownText(), "479");
  // Jumps to the last count instead of waiting through the whole countdown.
  level.timeCnt = 1;
  game.advanceMs(TimersDriver::kSecond);
  EXPECT_EQ(game.countdownText(), "0");
  // The tick that reaches zero shows "0" and refills timeCnt at once, so text and field disagree
  // for one second. The next tick shows 479, which means 480 itself is not displayed between them.
  EXPECT_EQ(level.timeCnt, 480);
  game.advanceMs(TimersDriver::kSecond);
  EXPECT_EQ(game.countdownText(), "479");
  EXPECT_EQ(level.timeCnt, 479);
}

// The shell's two routines count only while a run is live and nothing holds it.
TEST(ShellRoutines, CountNothingWhileARunIsHeld) {
  struct Case {
    const char* hold;
    std::function<void(TimersDriver&)> apply;
  };
  // Each hold is set on its own over an otherwise live run, so each must be enough to stop the
  // counting.
  const Case cases[] = {
      {"the walkthrough dialog is open", [](TimersDriver&) { MyVar::Hint_clicked = true; }},
      {"no game started since launch (the shell's flag)", [](TimersDriver& g) { g.shell().stageFlag(&ShellState::gametimeStart, false); }},
      {"the run is not live", [](TimersDriver& g) { g.level()->gametimeStart = false; }},
      {"in the background", [](TimersDriver& g) { g.shell().stageFlag(&ShellState::timedeactive, true); }},
      {"the network is lost", [](TimersDriver& g) { g.shell().stageFlag(&ShellState::gameInterPause, true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hold);
    TimersDriver game;
    game.toLevel(1);
    ASSERT_TRUE(game.click("red.level.play_btn"));
    // Play leaves the level clock in gid. Without this swap the second measured below would not
    // test the shell's tick at all.
    game.shell().timers().startGameTick();  // in the level clock's place, as after a pause
    c.apply(game);
    const OneSecond second = game.oneSecond();
    // A hold makes the routines skip their work, not stop: both are still in their handles, ready
    // to count again once it lifts.
    EXPECT_TRUE(second.countdown);
    EXPECT_EQ(second.gid, Gid::shellTick);
    EXPECT_EQ(second.points, 0);
    EXPECT_EQ(second.counted, 0);
    // This flag is static and outlives the driver, so left set it would hold the following cases
    // too. The other holds are set on this driver's own shell and level.
    MyVar::Hint_clicked = false;
  }
}

TEST(ShellRoutines, CountdownWaitsWhileTheLevelIsOver) {
  TimersDriver game;
  game.toLevel(1);
  ASSERT_TRUE(game.click("red.level.play_btn"));
  game.level()->gameStatus = true;
  EXPECT_EQ(game.oneSecond().counted, 0);
}

// Both routines are started by hand on the end page and must clear their own handles by their
// first tick, one second later.
TEST(ShellRoutines, StopThemselvesOnTheEndPage) {
  TimersDriver game;
  game.toLevel(1);
  ASSERT_TRUE(game.click("red.level.play_btn"));
  LevelDocument& level = *game.level();
  level.gotoAndStop("finalpages");
  // Whatever the end page did to them, both start again here.
  game.shell().timers().startCountdown();
  game.shell().timers().startGameTick();
  game.advanceMs(TimersDriver::kSecond);
  EXPECT_FALSE(level.tInt.running());
  EXPECT_FALSE(level.gid.running());
  // Checked only where the end page has this button. The links are cleared first so that the
  // single URL counted comes from this click.
  if (DisplayObject* more = game.find("red.level.more_btn")) {
    EXPECT_TRUE(more->buttonMode);
    game.links().clear();
    ASSERT_TRUE(game.click("red.level.more_btn"));
    EXPECT_EQ(game.links().urls().size(), 1u) << "the end page's more-games button opens the store page";
  }
}

}  // namespace
}  // namespace vel::test
