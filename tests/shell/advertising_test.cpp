// The banner and the interstitials: their requests, shows, follow-ups and the
// answers of the ad service.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/settings.h"
#include "shell/level_end_overlay.h"
#include "shell_driver.h"

namespace vel::test {
namespace {

using Op = FakeAds::Op;
using Lines = std::vector<std::string>;

const std::string kApp(settings::kAdApplicationId);
const std::string kBanner(settings::kAdBannerUnitId);
const std::string kInterstitial(settings::kAdInterstitialUnitId);
const Lines kRequest = {"initInterstitial " + kInterstitial, "loadInterstitial"};

Lines join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Plays level 1 to its first scene, ready for a level end.
void toFirstScene(ShellDriver& game) {
  game.toLevelSelect();
  game.openLevel(1);
  ASSERT_TRUE(game.click("red.level.play_btn"));
}

TEST(Advertising, StartSetsUpAndRequestsAnInterstitialThreeTimes) {
  ShellDriver game;
  // The construction, the splash page and the splash animation's first frame each ask.
  EXPECT_EQ(game.ads().log(), join({{"initialise " + kApp, "initBanner " + kBanner}, kRequest, kRequest, kRequest}));
}

TEST(Advertising, CallsAtEachPointOfTheFlow) {
  struct Case {
    const char* point;
    std::function<void(ShellDriver&)> before;  // from the splash
    std::function<void(ShellDriver&)> step;
    Lines calls;
  };
  auto chooseLevel = [](ShellDriver& g) { ASSERT_TRUE(g.click("lmc.m1")); };
  const Case cases[] = {
      {"splash frame 134 shows; the title page drops it and asks anew", [](ShellDriver&) {},
       [](ShellDriver& g) { g.toTitle(); }, join({{"showInterstitial", "disposeInterstitial"}, kRequest})},
      {"the level select loads the banner twice", [](ShellDriver& g) { g.toTitle(); ASSERT_TRUE(g.press("play_btn")); },
       [](ShellDriver& g) { ASSERT_TRUE(g.press("next_btns")); }, {"initBanner " + kBanner, "loadBanner", "loadBanner"}},
      {"a level chosen after the title page's dispose asks", [](ShellDriver& g) { g.toLevelSelect(); }, chooseLevel,
       kRequest},
      {"a level chosen with no dispose since the last choice does not ask",
       [](ShellDriver& g) {
         g.toLevelSelect();
         g.openLevel(1);
         Event tap = anEvent();
         g.shell().hmeyes_Fun(tap);
       },
       chooseLevel, {}},
      {"a new game asks", [](ShellDriver& g) { g.toLevelSelect(); g.openLevel(1); },
       [](ShellDriver& g) { ASSERT_TRUE(g.click("red.level.play_btn")); }, kRequest},
      {"resume and next do not ask", [](ShellDriver& g) { g.toLevelSelect(); g.openLevel(1); },
       [](ShellDriver& g) { ASSERT_TRUE(g.click("red.level.next_btns")); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    ShellDriver game;
    c.before(game);
    game.ads().clearCalls();
    c.step(game);
    EXPECT_EQ(game.ads().log(), c.calls);
  }
}

TEST(Advertising, AnswersOfTheAdService) {
  struct Case {
    AdKind kind;
    AdEvent event;
    Lines calls;
    bool adStatusAfter;
  };
  const Case cases[] = {
      {AdKind::Banner, AdEvent::Loaded, {"setBannerPosition 0 430"}, true},
      {AdKind::Banner, AdEvent::Failed, {"disposeBanner", "initBanner " + kBanner, "loadBanner"}, true},
      {AdKind::Interstitial, AdEvent::Failed, kRequest, true},
      {AdKind::Interstitial, AdEvent::Loaded, {}, true},
      {AdKind::Interstitial, AdEvent::Closed, kRequest, false},
      {AdKind::Banner, AdEvent::Closed, {}, false},
      {AdKind::Interstitial, AdEvent::Opened, {}, true},
      {AdKind::Interstitial, AdEvent::LeftApp, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(adKindName(c.kind)) + " " + adEventName(c.event));
    ShellDriver game;
    game.toLevelSelect();
    game.shell().adStatus = true;
    game.ads().clearCalls();
    game.ads().answer(c.kind, c.event);
    EXPECT_EQ(game.ads().log(), c.calls);
    EXPECT_EQ(game.shell().adStatus, c.adStatusAfter);
  }
}

TEST(Advertising, TheBannerSitsOnTheStagesBottomWhateverItsHeight) {
  for (double height : {50.0, 32.0, 90.0}) {
    SCOPED_TRACE(height);
    ShellDriver game;
    game.toLevelSelect();
    game.ads().setBannerHeight(height);
    game.ads().clearCalls();
    game.ads().answer(AdKind::Banner, AdEvent::Loaded);
    ASSERT_EQ(game.ads().calls().size(), 1u);
    EXPECT_EQ(game.ads().calls()[0].x, 0);
    EXPECT_EQ(game.ads().calls()[0].y, 480 - height);
  }
}

TEST(Advertising, FailuresAreAskedAgainEachTimeAtOnce) {
  ShellDriver game;
  game.toLevelSelect();
  game.ads().clearCalls();
  for (int i = 0; i < 3; ++i) {
    game.ads().answer(AdKind::Banner, AdEvent::Failed);
    game.ads().answer(AdKind::Interstitial, AdEvent::Failed);
  }
  EXPECT_EQ(game.ads().count(Op::LoadBanner), 3);
  EXPECT_EQ(game.ads().count(Op::LoadInterstitial), 3);
}

TEST(Advertising, WhileTheExitDialogIsOpenNoBannerLoadsAndAShowOnlyDisposes) {
  ShellDriver game;
  game.toLevelSelect();
  game.shell().ETween1();
  game.ads().clearCalls();
  game.ads().answer(AdKind::Banner, AdEvent::Failed);
  game.shell().ExitAdShow = true;
  game.shell().showPendingInterstitial();
  EXPECT_EQ(game.ads().log(), (Lines{"disposeBanner", "initBanner " + kBanner, "disposeInterstitial"}));
  EXPECT_TRUE(game.shell().addisposed);
  EXPECT_EQ(game.root()->child("ext_level")->y, 0);
}

TEST(Advertising, EveryFollowUpFlagSetAtAShowGetsItsOwnFollowUp) {
  ShellDriver game;
  toFirstScene(game);
  Ads& shell = game.shell();
  shell.FinalAdShow = true;
  shell.ExitAdShow = true;
  shell.showPendingInterstitial();
  EXPECT_TRUE(shell.adStatus);
  game.advanceMs(760);
  EXPECT_EQ(game.level()->currentFrameLabel(), "main");
  EXPECT_NE(game.root()->child("ext_level")->y, 0);
  game.advanceMs(70);
  EXPECT_EQ(game.level()->currentFrameLabel(), "finalpages") << "the level end's follow-up hands over";
  EXPECT_EQ(game.root()->child("ext_level")->y, 0) << "the exit's follow-up opens the dialog";
  EXPECT_FALSE(shell.FinalAdShow);
  EXPECT_FALSE(shell.ExitAdShow);
}

TEST(Advertising, TheLevelEndShowsAtFrame37AndFrame48HandsOverBeforeTheFollowUp) {
  ShellDriver game;
  toFirstScene(game);
  LevelEndOverlay* overlay = game.shell().nMc();
  ASSERT_NE(overlay, nullptr);
  overlay->startLevelEnd();
  game.ads().clearCalls();
  while (game.ads().count(Op::ShowInterstitial) == 0 && overlay->running()) game.advanceFrames(1);
  EXPECT_EQ(overlay->ins()->currentFrame(), LevelEndAnimation::kAdFrame);
  EXPECT_TRUE(game.shell().FinalAdShow);
  game.advanceFrames(11);
  EXPECT_EQ(game.level()->currentFrameLabel(), "finalpages");
  EXPECT_FALSE(game.shell().FinalAdShow);
  game.level()->gotoAndStop("playpage");  // the player leaves the end page before the follow-up
  game.advanceMs(800);
  EXPECT_EQ(game.level()->currentFrameLabel(), "playpage") << "the late follow-up only wires the buttons";
  EXPECT_EQ(overlay->currentFrame(), LevelEndOverlay::kIdleFrame);
}

}  // namespace
}  // namespace vel::test
