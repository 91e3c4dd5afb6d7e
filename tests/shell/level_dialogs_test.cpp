// The dialogs that the level's buttons open: sound, home and walkthrough. Each
// pauses the shell's timers while it shows.
#include <gtest/gtest.h>

#include <string>

#include "runtime/settings.h"
#include "shell/my_var.h"
#include "timers/timers_fixture.h"

namespace vel::test {
namespace {

// Level 1 in a live run on its first scene, its shared buttons wired.
void toRun(TimersDriver& game, int number = 1) {
  game.toLevel(number);
  // The scene's own sound, walkthrough and home buttons are wired as it shows,
  // though the level clock has taken the shell's tick's place.
  ASSERT_TRUE(game.click("red.level.play_btn"));
}

// Dereferences without a check, so the clip must exist under the root, whether the dialog is
// showing or away.
Clip& soundDialog(const TimersDriver& game) { return *game.clip("mute_bg"); }

// Two level flags divide the work: mutStart is up during the slide alone, while gametimePause
// stays up as long as the dialog is open.
TEST(SoundDialog, SlidesInBlockingInputAndASecondOpening) {
  TimersDriver game;
  toRun(game);
  LevelDocument& level = *game.level();
  ASSERT_TRUE(game.click("red.level.mute_btn"));
  EXPECT_TRUE(level.mutStart);
  EXPECT_TRUE(level.gametimePause);
  EXPECT_FALSE(game.root()->mouseChildren) << "no input while it slides";
  Event tap = anEvent();
  // Called directly because mouseChildren is off and a tap could not get through. The slide must
  // still end after one frame, at y 0 and with mutStart lowered.
  game.shell().muteFun(tap);  // a second opening during the slide
  game.advanceFrames(1);
  EXPECT_EQ(soundDialog(game).y, 0);
  EXPECT_FALSE(level.mutStart);
  EXPECT_TRUE(level.gametimePause);
  EXPECT_TRUE(game.reachable("mute_bg.cls"));
  EXPECT_FALSE(game.reachable("red.level.mute_btn")) << "the dialog covers the level";
  // No countdown together with Gid::empty is how these tests recognise a run whose timers stand
  // still; a restarted run shows a countdown and Gid::shellTick.
  const OneSecond second = game.oneSecond();
  EXPECT_FALSE(second.countdown);
  EXPECT_EQ(second.gid, Gid::empty);
}

// Closing has two stages. The click lowers gametimePause at once, and the slide out ends a frame
// later, when the root takes input again.
TEST(SoundDialog, CloseStartsTheShellsRoutinesAndSlidesOut) {
  TimersDriver game;
  toRun(game);
  ASSERT_TRUE(game.click("red.level.mute_btn"));
  game.advanceFrames(1);
  ASSERT_TRUE(game.click("mute_bg.cls"));
  EXPECT_EQ(game.clip("mute_bg.cls")->currentFrame(), 2);
  EXPECT_FALSE(game.level()->gametimePause);
  game.advanceFrames(1);
  EXPECT_EQ(soundDialog(game).y, Ads::kSoundDialogHiddenY);
  EXPECT_TRUE(game.root()->mouseChildren);
  const OneSecond second = game.oneSecond();
  EXPECT_TRUE(second.countdown);
  EXPECT_EQ(second.gid, Gid::shellTick);
  EXPECT_EQ(second.points, 7);
  EXPECT_EQ(second.counted, 1);
}

// One body serves both toggles. They differ in the flag they flip and in whether muting stops the
// looping music, which the effects toggle must leave alone.
TEST(SoundDialog, TogglesMuteAndKeepTheirLooks) {
  struct Case {
    const char* toggle;
    // A pointer to member, read as level.*c.mute, so that a row can name the flag of a level which
    // doesn't exist yet.
    bool LevelDocument::*mute;
    bool musicStops;
  };
  const Case cases[] = {{"bg_snd", &LevelDocument::bg_mut, true}, {"e_snd", &LevelDocument::ef_mut, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toggle);
    TimersDriver game;
    toRun(game);
    LevelDocument& level = *game.level();
    ASSERT_TRUE(game.click("red.level.mute_btn"));
    game.advanceFrames(1);
    const std::string path = std::string("mute_bg.") + c.toggle;
    // Frame 1 is the look for sound on and frame 2 the look for muted. Starting from 1 makes the
    // change after the click meaningful.
    ASSERT_EQ(game.clip(path)->currentFrame(), 1);
    ASSERT_FALSE(game.sound().looping().empty()) << "the music plays";
    ASSERT_TRUE(game.click(path));
    EXPECT_TRUE(level.*c.mute);
    EXPECT_EQ(game.clip(path)->currentFrame(), 2);
    EXPECT_EQ(game.sound().looping().empty(), c.musicStops);
    ASSERT_TRUE(game.click(path));
    EXPECT_FALSE(level.*c.mute);
    EXPECT_EQ(game.clip(path)->currentFrame(), 1);
    EXPECT_FALSE(game.sound().looping().empty());
    // A third click leaves the toggle muted. Ending on frame 1, its initial look, would hide a
    // dialog that resets its toggles when it closes.
    ASSERT_TRUE(game.click(path));
    ASSERT_TRUE(game.click("mute_bg.cls"));
    game.advanceFrames(5);
    EXPECT_EQ(game.clip(path)->currentFrame(), 2) << "kept while the dialog is away";
  }
}

TEST(SoundDialog, MutedEffectsSilenceTheLevel) {
  TimersDriver game;
  toRun(game);
  ASSERT_TRUE(game.click("red.level.mute_btn"));
  game.advanceFrames(1);
  ASSERT_TRUE(game.click("mute_bg.e_snd"));
  // Drops what was played before, so that the empty list below speaks for this one playSound call.
  game.sound().clearCalls();
  game.level()->playSound("click");
  EXPECT_TRUE(game.sound().played().empty());
}

// Unlike the walkthrough dialog, this one stops the timers but lets the music play on. Its no
// brings the timers back.
TEST(HomeDialog, OpensOverTheLevelAndNoGoesBack) {
  TimersDriver game;
  toRun(game);
  ASSERT_TRUE(game.click("red.level.hm_btn"));
  EXPECT_TRUE(game.find("HomeMc")->visible);
  EXPECT_FALSE(game.sound().looping().empty()) << "the music goes on";
  OneSecond second = game.oneSecond();
  EXPECT_FALSE(second.countdown);
  EXPECT_EQ(second.gid, Gid::empty);
  ASSERT_TRUE(game.click("HomeMc.hmeno_Btn"));
  EXPECT_FALSE(game.find("HomeMc")->visible);
  second = game.oneSecond();
  EXPECT_TRUE(second.countdown);
  EXPECT_EQ(second.gid, Gid::shellTick);
}

// On the start page no run has begun, so no has nothing to restart and must not start the timers
// by itself.
TEST(HomeDialog, NoBeforeARunStartsNothingAndYesDropsTheLevel) {
  TimersDriver game;
  game.toLevel(1);
  Event tap = anEvent();
  // Calls the handler of the home button directly, as the level is still on its start page and not
  // on a scene.
  game.shell().nc_Fun(tap);
  ASSERT_TRUE(game.click("HomeMc.hmeno_Btn"));
  const OneSecond second = game.oneSecond();
  EXPECT_FALSE(second.countdown);
  EXPECT_EQ(second.gid, Gid::empty);
  game.shell().nc_Fun(tap);
  ASSERT_TRUE(game.click("HomeMc.hmeyes_Btn"));
  // Yes releases the level from the shell, so a pointer taken to it earlier must not be used after
  // this click.
  EXPECT_EQ(game.level(), nullptr);
  EXPECT_FALSE(game.find("HomeMc")->visible);
  EXPECT_TRUE(game.reachable("lmc.m1"));
}

TEST(WalkthroughDialog, OpeningStopsTimersAndSounds) {
  TimersDriver game;
  toRun(game);
  ASSERT_TRUE(game.click("red.level.walk_btn"));
  EXPECT_TRUE(game.find("watch_vid")->visible);
  EXPECT_TRUE(MyVar::Hint_clicked);
  EXPECT_TRUE(game.sound().looping().empty());
  const OneSecond second = game.oneSecond();
  EXPECT_FALSE(second.countdown);
  EXPECT_EQ(second.gid, Gid::empty);
}

// Leaving for the video closes the dialog and clears its flags, yet timers and music stay stopped:
// the run waits for the app to come back to the foreground.
TEST(WalkthroughDialog, WatchOpensTheRunningLevelsVideoAndRestartsNothing) {
  for (int number = 1; number <= 3; ++number) {
    SCOPED_TRACE(number);
    TimersDriver game;
    toRun(game, number);
    ASSERT_TRUE(game.click("red.level.walk_btn"));
    ASSERT_TRUE(game.click("watch_vid.vid_Btn"));
    // Levels count from 1 and the list from 0, so level 3 opens kWalkthroughVideos[2]. Comparing
    // the whole list also proves that one link was opened.
    EXPECT_EQ(game.links().urls(), std::vector<std::string>{std::string(settings::kWalkthroughVideos[number - 1])});
    EXPECT_FALSE(game.find("watch_vid")->visible);
    EXPECT_FALSE(MyVar::Hint_clicked);
    EXPECT_FALSE(MyVar::yes_Clicked);
    const OneSecond second = game.oneSecond();
    EXPECT_FALSE(second.countdown);
    EXPECT_EQ(second.gid, Gid::empty);
    EXPECT_TRUE(game.sound().looping().empty());
  }
}

// Without a browser nothing would ever bring the run back: the game goes on as
// on the return from a browser that opened.
TEST(WalkthroughDialog, WatchWithNoBrowserGoesOnAsOnAReturnFromTheBrowser) {
  for (bool browser : {true, false}) {
    SCOPED_TRACE(browser ? "back from the browser" : "no browser");
    TimersDriver game;
    toRun(game);
    // Has to be set before the watch button is clicked, since the outcome of opening the link
    // decides whether the run restarts at once.
    game.links().refuse = !browser;
    ASSERT_TRUE(game.click("red.level.walk_btn"));
    ASSERT_TRUE(game.click("watch_vid.vid_Btn"));
    // A browser that opens puts the app in the background and later returns it. With a refused
    // link neither event comes, so none is sent.
    if (browser) {
      game.device().deactivate();
      game.device().activate();
    }
    EXPECT_FALSE(game.find("watch_vid")->visible);
    const OneSecond second = game.oneSecond();
    EXPECT_TRUE(second.countdown);
    EXPECT_EQ(second.gid, Gid::shellTick);
    EXPECT_FALSE(game.sound().looping().empty());
  }
}

// Network and mute act separately: being offline holds back the timers but not the music, and
// muting holds back the music but not the timers.
TEST(WalkthroughDialog, NoRestartsTheRunAsTheNetworkAndTheMuteAllow) {
  struct Case {
    const char* when;
    bool online;
    bool muted;
    bool timers;
    bool music;
  };
  const Case cases[] = {
      {"online", true, false, true, true},
      {"online, music muted", true, true, true, false},
      {"offline at the last check", false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    TimersDriver game;
    toRun(game);
    // Set before the dialog opens; opening it stops the sounds anyway, so the flag shows its
    // effect when no is clicked.
    game.level()->bg_mut = c.muted;
    ASSERT_TRUE(game.click("red.level.walk_btn"));
    // Staged while the dialog is open, so it is the state at the click on no that counts. Staging
    // it changes the flag without a network event, hence no offline notice gets in the way.
    game.shell().stageFlag(&ShellState::hasWifi, c.online);
    ASSERT_TRUE(game.click("watch_vid.vidNo_Btn"));
    EXPECT_FALSE(game.find("watch_vid")->visible);
    EXPECT_FALSE(MyVar::Hint_clicked);
    EXPECT_FALSE(MyVar::no_Clicked);
    EXPECT_TRUE(game.links().urls().empty());
    EXPECT_EQ(!game.sound().looping().empty(), c.music);
    const OneSecond second = game.oneSecond();
    EXPECT_EQ(second.countdown, c.timers);
    EXPECT_EQ(second.gid, c.timers ? Gid::shellTick : Gid::empty);
  }
}

}  // namespace
}  // namespace vel::test
