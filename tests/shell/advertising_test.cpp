// The banner and the interstitials: their requests, shows, follow-ups and the
// answers of the ad service.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/settings.h"
#include "props/frame_refs.h"
#include "shell/level_end_overlay.h"
#include "shell_driver.h"

namespace vel::test {
namespace {

using Op = FakeAds::Op;
using Lines = std::vector<std::string>;

// Turned into strings because the expected log lines are joined with +.
const std::string kApp(settings::kAdApplicationId);
const std::string kBanner(settings::kAdBannerUnitId);
const std::string kInterstitial(settings::kAdInterstitialUnitId);
// One interstitial request as the log shows it. It uses kInterstitial, which must stay above:
// constants of one file are initialised in the order they are written.
const Lines kRequest = {"initInterstitial " + kInterstitial, "loadInterstitial"};

// Flattens the pieces into one list, so the order of calls is compared across the pieces as well.
Lines join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Plays level 1 to its first scene, ready for a level end.
void toFirstScene(ShellDriver& game) {
  game.toLevelSelect();
  game.openLevel(1);
  // A failed ASSERT leaves this helper only; the calling test goes on.
  ASSERT_TRUE(game.click("red.level.play_btn"));
}

TEST(Advertising, StartSetsUpAndRequestsAnInterstitialThreeTimes) {
  ShellDriver game;
  // The construction, the splash page and the splash animation's first frame each ask.
  EXPECT_EQ(game.ads().log(), join({{"initialise " + kApp, "initBanner " + kBanner}, kRequest, kRequest, kRequest}));
}

TEST(Advertising, CallsAtEachPointOfTheFlow) {
  // Each case gets a new game. Its calls are cleared after "before", so "calls" lists just those
  // made by "step", and an empty list means that the step asks for nothing.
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
         // This first choice uses up the dispose made by the title page. The handler is then
         // called directly with a made-up event, after which a level can be chosen a second time.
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
      {AdKind::Banner, AdEvent::Failed, {}, true},  // retried later
      {AdKind::Interstitial, AdEvent::Failed, {}, true},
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
    game.shell().stageFlag(&ShellState::adStatus, true);
    game.ads().clearCalls();
    game.ads().answer(c.kind, c.event);
    EXPECT_EQ(game.ads().log(), c.calls);
    EXPECT_EQ(game.shell().state().adStatus, c.adStatusAfter);
  }
}

TEST(Advertising, TheBannerSitsOnTheStagesBottomWhateverItsHeight) {
  for (double height : {50.0, 32.0, 90.0}) {
    SCOPED_TRACE(height);
    ShellDriver game;
    game.toLevelSelect();
    // Set before the answer, as the position is worked out when Loaded arrives: a height of 32
    // gives y 448, and 90 gives 390.
    game.ads().setBannerHeight(height);
    game.ads().clearCalls();
    game.ads().answer(AdKind::Banner, AdEvent::Loaded);
    // Guards the indexing below.
    ASSERT_EQ(game.ads().calls().size(), 1u);
    EXPECT_EQ(game.ads().calls()[0].x, 0);
    EXPECT_EQ(game.ads().calls()[0].y, 480 - height);
  }
}

// A service that fails every load at once (no network) once asked for an
// ad for ever without end or delay. Each kind now waits before its retry, a
// second doubling to a minute, and a loaded ad brings the wait back to a second.
TEST(Advertising, AFailedRequestIsRetriedLaterWithAGrowingWait) {
  struct Case {
    AdKind kind;
    Op load;
    // The banner is disposed of and set up again before it loads, while the interstitial's retry
    // is the same as a first request.
    std::vector<std::string> retry;  // the calls of one retry
  };
  const Case cases[] = {
      {AdKind::Interstitial, Op::LoadInterstitial, kRequest},
      {AdKind::Banner, Op::LoadBanner, {"disposeBanner", "initBanner " + kBanner, "loadBanner"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(adKindName(c.kind));
    ShellDriver game;
    game.toLevelSelect();
    game.ads().failLoadsAtOnce(true);
    game.ads().clearCalls();
    game.ads().answer(c.kind, AdEvent::Failed);
    EXPECT_TRUE(game.ads().calls().empty()) << "nothing inside the failure's answer";
    // Waits of 1, 2, 4, 8, 16 and 32 seconds, then a minute each.
    const Clock::Ms due[] = {1000, 3000, 7000, 15000, 31000, 63000, 123000, 183000};
    // The due times are sums of the waits, counted from here: 1000, then 1000 + 2000 = 3000, and
    // so on up to 63000 + 60000 = 123000.
    const Clock::Ms start = game.now();
    std::vector<Clock::Ms> seen;
    // Long enough for the eighth retry at 183000 and too short for the ninth at 243000.
    while (game.now() - start < 200000) {
      game.advanceFrames(1);
      // Going frame by frame, a rise in the number of loads is stamped with the time of the frame
      // that shows it.
      if (game.ads().count(c.load) > static_cast<int>(seen.size())) seen.push_back(game.now() - start);
    }
    ASSERT_EQ(seen.size(), std::size(due));
    for (std::size_t i = 0; i < seen.size(); ++i) {
      EXPECT_GE(seen[i], due[i]) << "retry " << i;
      // A retry is seen only once its frame has run, so it may be a little late, though not early.
      EXPECT_LT(seen[i], due[i] + 34) << "retry " << i;
    }
    game.ads().clearCalls();
    // Moves on to 243034 after the start, just past the ninth retry. Comparing the whole log shows
    // that exactly one took place.
    game.advanceMs(183000 + 60000 + 34 - (game.now() - start));
    EXPECT_EQ(game.ads().log(), c.retry);

    // The wait stands at a minute by now. One Loaded has to undo that: if it did not, the failure
    // after it would bring no load within the 1000 ms that follow.
    game.ads().failLoadsAtOnce(false);
    game.ads().answer(c.kind, AdEvent::Loaded);
    game.ads().clearCalls();
    game.ads().answer(c.kind, AdEvent::Failed);
    game.advanceMs(1000);
    EXPECT_EQ(game.ads().count(c.load), 1) << "a loaded ad brings the wait back to a second";
  }
}

// Answers that come from the shell's own requests, however many, keep at most
// one retry of each kind waiting.
TEST(Advertising, OneRetryWaitsWhateverTheFailures) {
  ShellDriver game;
  game.toLevelSelect();
  game.ads().clearCalls();
  // No time passes in this loop, so the 10000 failures fall within the first second's wait. They
  // may neither queue further retries nor lengthen the wait: one second later each kind loads
  // exactly once.
  for (int i = 0; i < 5000; ++i) {
    game.ads().answer(AdKind::Banner, AdEvent::Failed);
    game.ads().answer(AdKind::Interstitial, AdEvent::Failed);
  }
  EXPECT_TRUE(game.ads().calls().empty());
  game.advanceMs(1000);
  EXPECT_EQ(game.ads().count(Op::LoadBanner), 1);
  EXPECT_EQ(game.ads().count(Op::LoadInterstitial), 1);
}

TEST(Advertising, WhileTheExitDialogIsOpenNoBannerLoadsAndAShowOnlyDisposes) {
  ShellDriver game;
  game.toLevelSelect();
  game.shell().ETween1();
  game.ads().clearCalls();
  game.ads().answer(AdKind::Banner, AdEvent::Failed);
  game.advanceMs(1000);  // the banner's retry
  game.shell().stageFlag(&ShellState::ExitAdShow, true);
  game.shell().advertising().showPendingInterstitial();
  EXPECT_EQ(game.ads().log(), (Lines{"disposeBanner", "initBanner " + kBanner, "disposeInterstitial"}));
  EXPECT_TRUE(game.shell().state().addisposed);
  EXPECT_EQ(game.root()->child("ext_level")->y, 0);
}

TEST(Advertising, EveryFollowUpFlagSetAtAShowGetsItsOwnFollowUp) {
  ShellDriver game;
  toFirstScene(game);
  Ads& shell = game.shell();
  shell.stageFlag(&ShellState::FinalAdShow, true);
  shell.stageFlag(&ShellState::ExitAdShow, true);
  shell.advertising().showPendingInterstitial();
  EXPECT_TRUE(shell.state().adStatus);
  game.advanceMs(760);
  EXPECT_EQ(game.level()->currentFrameLabel(), "main");
  EXPECT_NE(game.root()->child("ext_level")->y, 0);
  game.advanceMs(70);
  EXPECT_EQ(game.level()->currentFrameLabel(), "finalpages") << "the level end's follow-up hands over";
  EXPECT_EQ(game.root()->child("ext_level")->y, 0) << "the exit's follow-up opens the dialog";
  EXPECT_FALSE(shell.state().FinalAdShow);
  EXPECT_FALSE(shell.state().ExitAdShow);
}

TEST(Advertising, TheLevelEndShowsAtFrame37AndFrame48HandsOverBeforeTheFollowUp) {
  ShellDriver game;
  toFirstScene(game);
  LevelEndOverlay* overlay = game.shell().nMc();
  ASSERT_NE(overlay, nullptr);
  overlay->startLevelEnd();
  game.ads().clearCalls();
  while (game.ads().count(Op::ShowInterstitial) == 0 && overlay->running()) game.advanceFrames(1);
  EXPECT_EQ(overlay->ins()->currentFrame(), frameNumber(*overlay->ins(), LevelEndAnimation::kAdLabel));
  EXPECT_TRUE(game.shell().state().FinalAdShow);
  game.advanceFrames(11);
  EXPECT_EQ(game.level()->currentFrameLabel(), "finalpages");
  EXPECT_FALSE(game.shell().state().FinalAdShow);
  game.level()->gotoAndStop("playpage");  // the player leaves the end page before the follow-up
  game.advanceMs(800);
  EXPECT_EQ(game.level()->currentFrameLabel(), "playpage") << "the late follow-up only wires the buttons";
  EXPECT_EQ(overlay->currentFrame(), frameNumber(*overlay, LevelEndOverlay::kIdleLabel));
}

}  // namespace
}  // namespace vel::test
