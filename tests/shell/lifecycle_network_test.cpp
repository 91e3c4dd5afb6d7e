// The app in the background and back, the network watch with its offline
// notice, and the privacy button.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "runtime/memory_store.h"
#include "runtime/settings.h"
#include "shell/level_end_overlay.h"
#include "shell/my_var.h"
#include "timers/timers_fixture.h"

namespace vel::test {
namespace {

using Op = FakeAds::Op;

// Adds an explicit wiring after play, so the cases can rely on the sound, walkthrough and home
// buttons. Asking again does no harm, as repeated wiring adds no second handler.
void toRun(TimersDriver& game) {
  game.toLevel(1);
  ASSERT_TRUE(game.click("red.level.play_btn"));
  game.shell().ListenerFun();
}

// Opens the store by the name that level 1 saves under; the cast throws std::bad_cast if the
// driver uses another kind of store.
MemoryStore& levelStore(TimersDriver& game) { return dynamic_cast<MemoryStore&>(game.stores().open("VelLoran1")); }

// The notice is a clip that stays in place and is switched by its visibility, not created on
// demand.
bool noticeShown(const TimersDriver& game) { return game.find("popUp")->visible; }

// Leaving stops sounds and timers in the five cases alike. Coming back restores music and timers
// separately, each subject to what was muted or paused before the app left.
TEST(Background, ALiveRunStopsSavesAndComesBackUnderItsConditions) {
  struct Case {
    const char* when;
    std::function<void(TimersDriver&)> before;  // during the run, before leaving
    bool music;
    bool timers;
  };
  const Case cases[] = {
      {"plain run", [](TimersDriver&) {}, true, true},
      {"music muted", [](TimersDriver& g) { g.level()->bg_mut = true; }, false, true},
      {"sound dialog open", [](TimersDriver& g) { ASSERT_TRUE(g.click("red.level.mute_btn")); g.advanceFrames(1); },
       true, false},
      {"walkthrough dialog open", [](TimersDriver& g) { ASSERT_TRUE(g.click("red.level.walk_btn")); }, false, false},
      // The dialog keeps the timers it stopped until its own no.
      {"home dialog open", [](TimersDriver& g) { ASSERT_TRUE(g.click("red.level.hm_btn")); }, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    TimersDriver game;
    toRun(game);
    c.before(game);
    // Read after the case's own steps, so the difference below is due to leaving the app.
    const int flushes = levelStore(game).flushCount();
    game.deactivate();
    LevelDocument& level = *game.level();
    EXPECT_TRUE(game.sound().looping().empty());
    // Exactly one more flush: a second save on the same departure would fail as well as a missing
    // one.
    EXPECT_EQ(levelStore(game).flushCount(), flushes + 1) << "saved once its first scene ran";
    // The level and the shell each keep a timedeactive flag. Both must go up here and come down on
    // the return.
    EXPECT_TRUE(level.timedeactive);
    EXPECT_TRUE(level.timeback);
    EXPECT_TRUE(game.shell().state().timedeactive);
    OneSecond second = game.oneSecond();
    EXPECT_FALSE(second.countdown);
    EXPECT_EQ(second.gid, Gid::empty);
    game.ads().clearCalls();
    game.activate();
    EXPECT_EQ(game.ads().count(Op::LoadInterstitial), 1);
    EXPECT_FALSE(level.timedeactive);
    EXPECT_FALSE(game.shell().state().timedeactive);
    // Music depends on the mute flag and on the walkthrough dialog. The sound and home dialogs
    // don't hold it back, though both keep the timers stopped.
    EXPECT_EQ(!game.sound().looping().empty(), c.music);
    second = game.oneSecond();
    EXPECT_EQ(second.countdown, c.timers);
    EXPECT_EQ(second.gid, c.timers ? Gid::shellTick : Gid::empty);
  }
}

// Before play there is no progress to save and no timer to stop, and the return must not start a
// run that the player has not begun.
TEST(Background, OnTheStartPageOnlySoundsStop) {
  TimersDriver game;
  game.toLevel(1);
  const int flushes = levelStore(game).flushCount();
  game.sound().clearCalls();
  game.deactivate();
  EXPECT_EQ(game.sound().calls().size(), 1u) << "one stop of all sounds";
  EXPECT_EQ(levelStore(game).flushCount(), flushes);
  game.ads().clearCalls();
  game.activate();
  // The order matters as well as the content: the interstitial is initialised with its unit id
  // before it is loaded.
  EXPECT_EQ(game.ads().log(), (std::vector<std::string>{"initInterstitial " + std::string(settings::kAdInterstitialUnitId),
                                                        "loadInterstitial"}));
  const OneSecond second = game.oneSecond();
  EXPECT_FALSE(second.countdown);
  EXPECT_EQ(second.gid, Gid::empty);
}

TEST(Background, AfterTheEndPageTheInterstitialIsDroppedAndNoneAskedFor) {
  TimersDriver game;
  toRun(game);
  game.level()->gotoAndStop("finalpages");
  // This flag, set by reaching the end page, is what makes the return skip the new interstitial.
  ASSERT_TRUE(game.shell().state().LevelCompletbg);
  game.ads().clearCalls();
  game.deactivate();
  EXPECT_EQ(game.ads().count(Op::DisposeInterstitial), 1);
  game.activate();
  EXPECT_EQ(game.ads().count(Op::LoadInterstitial), 0);
}

// Both animations obey the same hold, although one belongs to the splash and the other to the
// overlay of the level's end.
TEST(Background, HoldsTheSplashAndTheLevelEndUntilTheAppIsBack) {
  struct Case {
    const char* what;
    // Starts the animation and hands back the clip to watch. The pointer is used throughout the
    // case, so the clip must outlive the trip to the background.
    std::function<Clip*(TimersDriver&)> start;
  };
  const Case cases[] = {
      {"splash", [](TimersDriver& g) {
         g.advanceMs(2000);
         return g.clip("mainloadmc");
       }},
      {"level end", [](TimersDriver& g) -> Clip* {
         toRun(g);
         LevelEndOverlay* overlay = g.shell().nMc();
         overlay->startLevelEnd();
         g.advanceFrames(5);
         return overlay->ins();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TimersDriver game;
    Clip* animation = c.start(game);
    ASSERT_NE(animation, nullptr);
    game.deactivate();
    // Sampled after the app left, so frames played on the way there don't count. Fifteen frames
    // must then change nothing.
    const int held = animation->currentFrame();
    game.advanceFrames(15);
    EXPECT_EQ(animation->currentFrame(), held);
    game.activate();
    game.advanceFrames(3);
    // Continues from the held frame by exactly three, which rules out both a restart and a jump
    // over the fifteen frames missed.
    EXPECT_EQ(animation->currentFrame(), held + 3);
  }
}

TEST(Background, OnTheSplashAShownInterstitialIsDropped) {
  TimersDriver game;
  // Stages an interstitial as showing, without having to load one during the splash.
  game.shell().stageFlag(&ShellState::adStatus, true);
  game.ads().clearCalls();
  game.deactivate();
  EXPECT_EQ(game.ads().log(), std::vector<std::string>{"disposeInterstitial"});
  EXPECT_FALSE(game.shell().state().adStatus);
}

// The app may start and reach the title offline. Opening the level select is what brings the
// notice, and its button then quits the app.
TEST(NetworkWatch, OfflineOnlyMattersOnTheLevelSelect) {
  TimersDriver game;
  game.setOnline(false);
  game.toTitle();
  game.advanceMs(100);
  EXPECT_FALSE(noticeShown(game)) << "no notice before the level select";
  ASSERT_TRUE(game.press("play_btn"));
  ASSERT_TRUE(game.press("next_btns"));
  EXPECT_FALSE(noticeShown(game)) << "it waits for the current event to end";
  // A short advance lets the deferred notice come up; the check just before it proves that it
  // isn't shown from inside the press.
  game.advanceMs(34);
  EXPECT_TRUE(noticeShown(game));
  EXPECT_TRUE(game.shell().state().gameInterPause);
  EXPECT_TRUE(MyVar::monVal);
  EXPECT_FALSE(game.reachable("lmc.m1")) << "the notice covers the stage";
  ASSERT_TRUE(game.click("popUp.okBtn"));
  EXPECT_TRUE(game.device().quitRequested());
}

// The loss and the return are not symmetric. The notice comes up after a delay, but the return
// hides it and restarts timers and music at once, with no time advanced in between.
TEST(NetworkWatch, ALossDuringARunPausesItAndTheReturnRestartsIt) {
  TimersDriver game;
  toRun(game);
  game.setOnline(false);
  game.advanceMs(34);
  EXPECT_TRUE(noticeShown(game));
  EXPECT_TRUE(game.sound().looping().empty());
  OneSecond second = game.oneSecond();
  EXPECT_FALSE(second.countdown);
  EXPECT_EQ(second.gid, Gid::empty);
  game.ads().clearCalls();
  game.setOnline(true);
  EXPECT_FALSE(noticeShown(game));
  EXPECT_FALSE(game.shell().state().gameInterPause);
  EXPECT_FALSE(MyVar::monVal);
  EXPECT_EQ(game.ads().log(), std::vector<std::string>{"loadBanner"}) << "a game was started since launch";
  EXPECT_FALSE(game.sound().looping().empty());
  second = game.oneSecond();
  EXPECT_TRUE(second.countdown);
  EXPECT_EQ(second.gid, Gid::shellTick);
  EXPECT_EQ(second.points, 7);
}

// The pause made by the loss sits on top of whatever stopped the run earlier. Lifting it must
// leave a dialog's own pause and the mute flag in force.
TEST(NetworkWatch, TheReturnRestartsNothingThatAPauseStillHolds) {
  struct Case {
    const char* when;
    std::function<void(TimersDriver&)> hold;
    bool music;
    bool timers;
  };
  const Case cases[] = {
      {"no run started", [](TimersDriver& g) {
         Event tap = anEvent();
         // Calls the home dialog's yes directly. That drops the level, so from here on
         // game.level() is null in this case.
         g.shell().hmeyes_Fun(tap);
       }, false, false},
      {"sound dialog open", [](TimersDriver& g) { ASSERT_TRUE(g.click("red.level.mute_btn")); g.advanceFrames(1); },
       true, false},
      {"walkthrough dialog open", [](TimersDriver& g) { ASSERT_TRUE(g.click("red.level.walk_btn")); }, false, false},
      {"music muted", [](TimersDriver& g) { g.level()->bg_mut = true; }, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    TimersDriver game;
    toRun(game);
    c.hold(game);
    game.setOnline(false);
    game.advanceMs(34);
    game.setOnline(true);
    EXPECT_FALSE(noticeShown(game));
    EXPECT_EQ(!game.sound().looping().empty(), c.music);
    // With no level there are no run timers to look at, so this case ends here after checking the
    // shared flag. Left set, monVal would hold back a run started later.
    if (!game.level()) {
      EXPECT_FALSE(MyVar::monVal) << "cleared at every return, so no later run is held by it";
      continue;
    }
    const OneSecond second = game.oneSecond();
    EXPECT_EQ(second.countdown, c.timers);
    EXPECT_EQ(second.gid, c.timers ? Gid::shellTick : Gid::empty);
  }
}

// An absent list and an empty one carry no verdict, so the earlier one stands. With entries
// present, one interface that is up is enough to count as online.
TEST(NetworkWatch, AMissingOrEmptyListLeavesTheLastVerdict) {
  struct Case {
    const char* list;
    // std::nullopt stands for no list at all, which differs from a list with no entries; both must
    // be handled without reading a first element.
    std::optional<NetworkInterfaces> interfaces;
    bool offline;
  };
  const Case cases[] = {
      {"no list", std::nullopt, false},
      {"an empty list", NetworkInterfaces{}, false},
      {"every interface down", NetworkInterfaces{{"wlan0", false}, {"eth0", false}}, true},
      {"one interface up", NetworkInterfaces{{"wlan0", false}, {"eth0", true}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    TimersDriver game;
    game.toLevelSelect();
    // The earlier verdict has to be online, or the two cases that leave it alone could not be told
    // from a loss.
    ASSERT_TRUE(game.shell().state().hasWifi);
    game.network().setInterfaces(c.interfaces);
    // Announces the change once the new list is in place, so the shell finds the case's interfaces
    // when it reacts.
    game.network().fireChange();
    game.advanceMs(34);
    EXPECT_EQ(game.shell().state().hasWifi, !c.offline);
    EXPECT_EQ(noticeShown(game), c.offline);
  }
}

TEST(PrivacyButton, OpensThePrivacyPageOnAPress) {
  TimersDriver game;
  game.toTitle();
  EXPECT_TRUE(game.find("PrivacyButton")->buttonMode);
  // Uses a press and not a click: the page must open as the button goes down, without waiting for
  // the release.
  ASSERT_TRUE(game.press("PrivacyButton"));
  EXPECT_EQ(game.links().urls(), std::vector<std::string>{std::string(settings::kPrivacyPage)});
}

}  // namespace
}  // namespace vel::test
