/*
 * Drives a level document directly through LevelFixture and judges it by what the driver recorded:
 * sounds, links and the scene label. A test opens the document first. Entering "main", as newGame
 * does, is what first starts the music. The two mute flags sit on the document, so a new fixture
 * for each case keeps them and the sound record apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level2/level2_document.h"
#include "level_fixture.h"
#include "runtime/settings.h"

namespace vel::test {
namespace {

TEST(LevelInput, OneEnableEndsAnyNumberOfDisables) {
  LevelFixture f(1);
  f.open();
  f.newGame();
  f.level->DisabledFunc();
  f.level->DisabledFunc();
  // A blocked click returns false, and the unchanged label confirms that no scene change slipped
  // through.
  EXPECT_FALSE(f.driver.click(f.at("Left_btn")));
  EXPECT_EQ(f.label(), "main");
  f.level->EnabledFunc();
  EXPECT_TRUE(f.driver.click(f.at("Left_btn")));
  EXPECT_EQ(f.label(), "f1");
}

TEST(LevelSound, EffectsAndMusicMuteApart) {
  struct Case {
    bool effectsMuted;
    bool musicMuted;
    std::vector<std::string> played;
  } cases[] = {
      {false, false, {"object"}},
      {true, false, {}},
      {false, true, {"object"}},
      {true, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "effects muted " << c.effectsMuted << ", music muted " << c.musicMuted);
    LevelFixture f(2);
    f.open();
    f.level->ef_mut = c.effectsMuted;
    f.level->bg_mut = c.musicMuted;
    f.level->playSound("object");
    EXPECT_EQ(f.driver.sound().played(), c.played);
    // Effects muted leave the music alone.
    f.level->gotoAndStop("main");
    f.level->BgonFun();
    // The same two starts are expected in all four cases, even with bg_mut set: one from entering
    // "main", one from BgonFun.
    EXPECT_EQ(f.loops(), 2);
  }
}

TEST(LevelSound, MutedEffectsSilenceTheArrowsToo) {
  LevelFixture f(3);
  f.open();
  f.newGame();
  f.level->ef_mut = true;
  // Drops what opening and starting the game recorded, so the empty list below speaks for the
  // arrow click alone.
  f.driver.sound().clearCalls();
  ASSERT_TRUE(f.driver.click(f.at("Right_btn")));
  // The scene change proves that the click landed; without it, silence would prove nothing.
  EXPECT_EQ(f.label(), "f1");
  EXPECT_TRUE(f.driver.sound().played().empty());
}

TEST(LevelSound, MusicComesBackOnlyOnceTheFirstSceneMadeIt) {
  for (int level : {1, 2, 3}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    LevelFixture f(level);
    f.open();
    f.level->BgonFun();
    EXPECT_TRUE(f.driver.sound().calls().empty());
    f.newGame();
    EXPECT_EQ(f.driver.sound().looping(), std::vector<std::string>{"bgSound"});
    f.driver.sound().stopAll();
    f.level->BgonFun();
    EXPECT_EQ(f.driver.sound().looping(), std::vector<std::string>{"bgSound"});
    // Back on the start page the music object is still there.
    f.level->gotoAndStop("playpage");
    f.level->BgonFun();
    // Three starts: newGame, BgonFun after stopAll, and BgonFun here. loops() counts recorded Loop
    // calls, not music now playing, so stopping does not lower it.
    EXPECT_EQ(f.loops(), 3);
  }
}

TEST(LevelSound, LevelTwosWalkthroughButtonOpensItsPage) {
  LevelFixture f(2);
  f.open();
  auto* two = dynamic_cast<Velloran2*>(f.level);
  ASSERT_NE(two, nullptr);
  f.driver.sound().clearCalls();
  // walk is called on the document itself, so the test needs no reachable button, only an event to
  // pass.
  Event tap;
  two->walk(tap);
  EXPECT_EQ(f.driver.sound().played(), std::vector<std::string>{"button"});
  EXPECT_EQ(f.driver.links().urls(), std::vector<std::string>{std::string(settings::kLevel2WalkthroughPage)});
}

}  // namespace
}  // namespace vel::test
