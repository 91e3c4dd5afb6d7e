// The shell's pages as a player goes through them: splash, title,
// instructions, level select.
#include <gtest/gtest.h>

#include <string>

#include "display/stage.h"
#include "runtime/settings.h"
#include "shell/level_button.h"
#include "shell/my_var.h"
#include "shell_driver.h"

namespace vel::test {
namespace {

TEST(SplashPage, WaitsASecondThenPlaysThroughToTheTitle) {
  ShellDriver game;
  Clip* loader = game.clip("mainloadmc");
  ASSERT_NE(loader, nullptr);
  // The two advances stand either side of one second: 990 ms falls short of it, and 34 ms more,
  // just over one frame at 30 a second, brings the clock to 1024.
  game.advanceMs(990);
  EXPECT_EQ(loader->currentFrame(), 1) << "the animation waits a second on its first frame";
  game.advanceMs(34);
  EXPECT_GT(loader->currentFrame(), 1);
  EXPECT_TRUE(loader->playing());
  // Frame 134 shows an interstitial; the title page follows 800 ms later,
  // before the animation's own end at frame 176.
  while (game.ads().count(FakeAds::Op::ShowInterstitial) == 0 && game.now() < ShellDriver::kSplashMs) {
    // One frame at a time, so the loop stops on the very frame that asks for the interstitial. The
    // limit on the clock keeps the test from hanging when none is asked for.
    game.advanceFrames(1);
  }
  ASSERT_EQ(loader->currentFrame(), 134);
  EXPECT_TRUE(game.shell().state().LoaderAdShow);
  const Clock::Ms shownAt = game.now();
  // These steps bracket the 800 ms delay: page 1 still shows at 760, page 2 must show at 830. The
  // bound of 834 below is the delay plus one frame.
  game.advanceMs(760);
  EXPECT_EQ(game.page(), 1);
  game.advanceMs(70);
  EXPECT_EQ(game.page(), 2);
  EXPECT_LE(game.now() - shownAt, 834);
  // Checked by name and not through loader, since the clip has left with its page.
  EXPECT_FALSE(game.exists("mainloadmc"));
  EXPECT_FALSE(game.shell().state().LoaderAdShow) << "the title page clears the pending follow-up";
  EXPECT_TRUE(MyVar::onLoaderStart);
  EXPECT_FALSE(game.root()->playing());
}

TEST(SplashPage, SetsTheStageAndTheWalkthroughLinks) {
  ShellDriver game;
  const Stage& stage = game.game().stage();
  EXPECT_EQ(stage.scaleMode, Stage::ScaleMode::ExactFit);
  EXPECT_EQ(stage.align, Stage::Align::TopLeft);
  EXPECT_TRUE(stage.touchPointInput);
  // Levels count from 1 and the table from 0, so level 1 reads entry 0 and level 3 reads entry 2.
  EXPECT_EQ(game.shell().pages().walkthroughVideo(1), settings::kWalkthroughVideos[0]);
  EXPECT_EQ(game.shell().pages().walkthroughVideo(3), settings::kWalkthroughVideos[2]);
}

TEST(DeviceKeys, AnyKeyQuitsOnTheSplashOnly) {
  struct Case {
    const char* where;
    bool onTitle;
    DeviceKey key;
    bool quits;
  };
  // Of these cases only Back on the splash asks to quit; the same key on the title must not.
  const Case cases[] = {
      {"splash, back", false, DeviceKey::Back, true},
      {"splash, a key that is none of the device's (Alt, Shift)", false, DeviceKey::Other, false},
      {"title, any other key", true, DeviceKey::Other, false},
      {"title, back", true, DeviceKey::Back, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // A new driver for each case, so a quit asked for in one cannot count in the next.
    ShellDriver game;
    if (c.onTitle) game.toTitle();
    game.pressKey(c.key);
    EXPECT_EQ(game.device().quitRequested(), c.quits);
  }
}

TEST(PageButtons, LeadFromPageToPageOnAPress) {
  struct Case {
    int page;
    const char* button;
    int leadsTo;
  };
  const Case cases[] = {{2, "play_btn", 3}, {3, "next_btns", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ShellDriver game;
    game.toTitle();
    // toTitle ends on page 2, so the page 3 case needs one more press. A case for a later page
    // would need its own steps here, or the page check below stops it.
    if (c.page == 3) {
      ASSERT_TRUE(game.press("play_btn"));
    }
    ASSERT_EQ(game.page(), c.page);
    DisplayObject* button = game.find(c.button);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->buttonMode);
    EXPECT_FALSE(button->tabEnabled);
    ASSERT_TRUE(game.press(c.button));
    EXPECT_EQ(game.page(), c.leadsTo) << "a press is enough, no release needed";
  }
}

TEST(PageButtons, MoreGamesOpensTheStorePageAndRateNothing) {
  const std::string store(settings::kMakerStorePage);
  for (int page : {2, 3}) {
    SCOPED_TRACE(page);
    ShellDriver game;
    game.toTitle();
    if (page == 3) {
      ASSERT_TRUE(game.press("play_btn"));
    }
    // Rate goes first, while the list of opened links is still empty; after the store page had
    // opened, an empty list could no longer show that rate opens nothing.
    ASSERT_TRUE(game.click("rateBtn"));
    EXPECT_TRUE(game.links().urls().empty());
    ASSERT_TRUE(game.click("more_btn"));
    EXPECT_EQ(game.links().urls(), std::vector<std::string>{store});
    EXPECT_EQ(game.page(), page);
  }
}

TEST(LevelSelect, ShowsLiveLevelButtonsAndNoLevel) {
  ShellDriver game;
  game.toLevelSelect();
  EXPECT_EQ(game.root()->currentFrameLabel(), "main");
  EXPECT_EQ(game.level(), nullptr);
  EXPECT_EQ(game.shell().hosting().tmc(), nullptr);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    // The cast gives null both when nothing has that name and when the object found is of another
    // type, so the assert below covers both.
    auto* button = dynamic_cast<LevelButton*>(game.find("lmc.m" + std::to_string(i)));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->num, i);
    EXPECT_TRUE(button->buttonMode);
    EXPECT_FALSE(button->tabEnabled);
    EXPECT_TRUE(game.reachable("lmc.m" + std::to_string(i)));
  }
}

TEST(LevelSelect, ArrowMovesTheMenuOnAndKeepsTheLevelsOpen) {
  ShellDriver game;
  game.toLevelSelect();
  // Drops the sounds made on the way here, so the exact comparison below sees the arrow's click
  // alone.
  game.sound().clearCalls();
  ASSERT_TRUE(game.click("lmc.n1"));
  EXPECT_EQ(game.sound().played(), std::vector<std::string>{"button"});
  EXPECT_EQ(game.clip("lmc")->currentFrame(), 2);
  // openLevel taps lmc.m2 itself, so it fails if the button cannot be tapped once the menu stands
  // on frame 2.
  game.openLevel(2);
  EXPECT_EQ(game.shell().hosting().tmc()->num, 2);
}

}  // namespace
}  // namespace vel::test
