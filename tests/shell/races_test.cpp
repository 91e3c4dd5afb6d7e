// The network watch, the background and the dialogs meeting in any order: at
// most one music loop, the run's timers going when a run is live and nothing
// holds them, and what an open dialog holds kept held.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/my_var.h"
#include "timers/timers_fixture.h"

namespace vel::test {
namespace {

using Op = FakeAds::Op;

void newGame(TimersDriver& game) { ASSERT_TRUE(game.click("red.level.play_btn")); }

TEST(Races, NetworkLossesAndReturnsInAnyOrderLeaveOneMusicLoopAndLiveTimers) {
  struct Case {
    const char* order;
    std::function<void(TimersDriver&)> steps;
  };
  const Case cases[] = {
      {"lost and back before any run, then a run, away and back",
       [](TimersDriver& g) {
         g.setOnline(false);
         g.advanceMs(34);
         g.setOnline(true);
         newGame(g);
         g.deactivate();
         g.activate();
       }},
      {"lost and back before any run, then a run and a new interface",
       [](TimersDriver& g) {
         g.setOnline(false);
         g.advanceMs(34);
         g.setOnline(true);
         newGame(g);
         g.shell().lifecycle().isConnectionOn();
       }},
      {"lost and back within the notice's delay during a run",
       [](TimersDriver& g) {
         newGame(g);
         g.setOnline(false);
         g.setOnline(true);
         g.advanceMs(34);
       }},
      {"lost during a run, away, back in front, network back",
       [](TimersDriver& g) {
         newGame(g);
         g.setOnline(false);
         g.advanceMs(34);
         g.deactivate();
         g.activate();
         g.setOnline(true);
       }},
      {"lost during a run, away, network back, back in front",
       [](TimersDriver& g) {
         newGame(g);
         g.setOnline(false);
         g.advanceMs(34);
         g.deactivate();
         g.setOnline(true);
         g.activate();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    TimersDriver game;
    game.toLevel(1);
    c.steps(game);
    EXPECT_FALSE(game.find("popUp")->visible);
    EXPECT_EQ(game.sound().looping().size(), 1u);
    OneSecond second = game.oneSecond();
    EXPECT_TRUE(second.countdown);
    EXPECT_NE(second.gid, Gid::empty);
    EXPECT_GT(second.points, 0);
  }
}

TEST(Races, AReturnFromTheBackgroundLeavesTheExitDialogsHoldsHeld) {
  TimersDriver game;
  game.toLevel(1);
  newGame(game);
  game.pressKey(DeviceKey::Back);
  game.advanceMs(834);
  ASSERT_EQ(game.find("ext_level")->y, 0);
  game.deactivate();
  game.activate();
  EXPECT_TRUE(game.sound().looping().empty()) << "no music behind the dialog";
  game.ads().clearCalls();
  game.pressKey(DeviceKey::Back);
  game.advanceMs(834);
  EXPECT_EQ(game.ads().count(Op::ShowInterstitial), 0) << "no advertisement over the dialog";
  ASSERT_TRUE(game.click("ext_level.exNo"));
  EXPECT_NE(game.find("ext_level")->y, 0);
}

// The end page's reset unmutes the level; the toggles must not go on showing
// the mutes of the run before.
TEST(Races, TheSoundTogglesShowTheLevelsMutesAtEveryOpening) {
  TimersDriver game;
  game.toLevel(1);
  newGame(game);
  ASSERT_TRUE(game.click("red.level.mute_btn"));
  game.advanceFrames(2);
  ASSERT_TRUE(game.click("mute_bg.bg_snd"));
  ASSERT_TRUE(game.click("mute_bg.e_snd"));
  ASSERT_TRUE(game.click("mute_bg.cls"));
  game.advanceFrames(2);
  game.level()->gotoAndStop("finalpages");  // as the exit door's hand-over sends it
  ASSERT_TRUE(game.press("red.level.again_btn"));
  newGame(game);
  ASSERT_FALSE(game.level()->bg_mut);
  ASSERT_TRUE(game.click("red.level.mute_btn"));
  game.advanceFrames(2);
  EXPECT_EQ(game.clip("mute_bg.bg_snd")->currentFrame(), 1);
  EXPECT_EQ(game.clip("mute_bg.e_snd")->currentFrame(), 1);
}

}  // namespace
}  // namespace vel::test
