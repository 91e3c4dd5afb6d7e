// The exit dialog: reached from the back, menu and search keys, after an
// interstitial or at once; yes saves and quits, no goes back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "runtime/memory_store.h"
#include "shell/level_end_overlay.h"
#include "shell_driver.h"

namespace vel::test {
namespace {

using Op = FakeAds::Op;

// Openness is read from the position: the clip stays under the root while shut, and closing merely
// moves it to ExitDialogFlow::kHiddenY. Finding the clip therefore proves nothing about whether it
// shows.
bool exitOpen(const ShellDriver& game) { return game.root()->child("ext_level")->y == 0; }

void toTitle(ShellDriver& game) { game.toTitle(); }
void toLevelSelect(ShellDriver& game) { game.toLevelSelect(); }
// A failed ASSERT in a void helper returns from the helper alone, so the calling test runs on from
// a half-reached place. Read the first failure in the output before the later ones.
void toFirstScene(ShellDriver& game) {
  game.toLevelSelect();
  game.openLevel(1);
  ASSERT_TRUE(game.click("red.level.play_btn"));
}
// Jumps straight to the end page instead of playing up to it. The flag LevelCompletbg is the
// precondition that callers rely on, so it is asserted here.
void toEndPage(ShellDriver& game) {
  toFirstScene(game);
  game.level()->gotoAndStop("finalpages");
  ASSERT_TRUE(game.shell().state().LevelCompletbg);
}

// A starting point for the key tests: a label for the failure trace and the helper that brings a
// fresh driver there.
struct Where {
  const char* name;
  void (*reach)(ShellDriver&);
};
// The end page is left out on purpose of the wait: with LevelCompletbg set the dialog opens at
// once, which the 800 ms checks below would reject.
const Where kPlaces[] = {{"title page", toTitle}, {"level select", toLevelSelect}, {"a level's scene", toFirstScene}};

// Three places times three keys give nine runs. The key press itself shows the interstitial and
// raises ExitAdShow; the dialog follows on a timer, which also lowers the flag and disposes of the
// ad.
TEST(ExitKeys, OpenTheDialog800MsAfterAnInterstitial) {
  for (const Where& where : kPlaces) {
    for (DeviceKey key : {DeviceKey::Back, DeviceKey::Menu, DeviceKey::Search}) {
      SCOPED_TRACE(std::string(where.name) + ", key " + std::to_string(static_cast<int>(key)));
      // Built inside the inner loop, so that an opened dialog or a raised flag from one key can't
      // leak into the next.
      ShellDriver game;
      where.reach(game);
      // Getting to the place makes ad calls of its own. Without this the exact comparison of the
      // log would include them.
      game.ads().clearCalls();
      EXPECT_TRUE(game.pressKey(key)) << "the key's own action is suppressed";
      EXPECT_EQ(game.ads().log(), (std::vector<std::string>{"disposeBanner", "showInterstitial"}));
      EXPECT_TRUE(game.shell().state().ExitAdShow);
      // Brackets the 800 ms delay: at 760 ms the dialog must still be away, and at 760 + 70 = 830
      // ms it must be there.
      game.advanceMs(760);
      EXPECT_FALSE(exitOpen(game));
      game.advanceMs(70);
      EXPECT_TRUE(exitOpen(game));
      EXPECT_TRUE(game.shell().state().isBackground);
      EXPECT_FALSE(game.shell().state().ExitAdShow);
      EXPECT_EQ(game.ads().count(Op::DisposeInterstitial), 1) << "the opening drops the interstitial";
      EXPECT_TRUE(game.reachable("ext_level.exYes"));
      EXPECT_TRUE(game.reachable("ext_level.exNo"));
      EXPECT_FALSE(game.device().quitRequested());
    }
  }
}

// A false return means that the key's own action is left to the device. The 1000 ms wait outlasts
// the 800 ms delay, so a dialog that was merely scheduled would show up too.
TEST(ExitKeys, OtherKeysDoNothingPastTheSplash) {
  ShellDriver game;
  game.toLevelSelect();
  game.ads().clearCalls();
  EXPECT_FALSE(game.pressKey(DeviceKey::Other));
  game.advanceMs(1000);
  EXPECT_TRUE(game.ads().calls().empty());
  EXPECT_FALSE(exitOpen(game));
}

// Either flag is enough to skip the advertisement and the wait: LevelCompletbg from the end page,
// or FinalAdShow from the interstitial at the level's end.
TEST(ExitKeys, OpenTheDialogAtOnceOnceALevelEndIsUnderWayOrDone) {
  struct Case {
    const char* when;
    std::function<void(ShellDriver&)> reach;
  };
  const Case cases[] = {
      {"after the end page", toEndPage},
      {"after the level end's interstitial", [](ShellDriver& g) {
         toFirstScene(g);
         // Sets the flag directly, in place of running the level end and its interstitial.
         g.shell().stageFlag(&ShellState::FinalAdShow, true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    ShellDriver game;
    c.reach(game);
    game.ads().clearCalls();
    game.pressKey(DeviceKey::Back);
    // No time passes between the key and this check, so an opening through the delayed path would
    // fail here.
    EXPECT_TRUE(exitOpen(game));
    EXPECT_EQ(game.ads().count(Op::ShowInterstitial), 0);
    // A lower bound, unlike the exact count on the delayed path: disposing more than once is
    // accepted here.
    EXPECT_GE(game.ads().count(Op::DisposeInterstitial), 1);
  }
}

TEST(ExitDialog, OpeningStopsSoundsAndHoldsTheLevelEndUntilNo) {
  ShellDriver game;
  toFirstScene(game);
  LevelEndOverlay& overlay = *game.shell().nMc();
  overlay.startLevelEnd();
  game.advanceFrames(10);
  // The count of one below is then the stop made by the opening, without the sounds of the run
  // before it.
  game.sound().clearCalls();
  game.shell().stageFlag(&ShellState::FinalAdShow, true);  // the back key then opens the dialog at once
  game.pressKey(DeviceKey::Back);
  ASSERT_TRUE(exitOpen(game));
  EXPECT_EQ(game.sound().calls().size(), 1u);
  EXPECT_TRUE(game.sound().looping().empty()) << "all sounds stopped";
  // Taken after the dialog opened, as the animation had already moved on during the ten frames
  // before it.
  const int held = overlay.ins()->currentFrame();
  game.advanceFrames(20);
  EXPECT_EQ(overlay.ins()->currentFrame(), held);
  ASSERT_TRUE(game.click("ext_level.exNo"));
  game.advanceFrames(2);
  // Exactly two frames on: the animation continues from where it was held, neither starting over
  // nor catching up on the twenty frames that passed meanwhile.
  EXPECT_EQ(overlay.ins()->currentFrame(), held + 2);
}

TEST(ExitDialog, YesQuitsSavingTheLevelOnlyWhenOneIsHeldOnTheLevelSelect) {
  struct Case {
    const char* where;
    void (*reach)(ShellDriver&);
    bool saves;
  };
  const Case cases[] = {
      {"title page", toTitle, false}, {"level select, no level", toLevelSelect, false}, {"a level's scene", toFirstScene, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    ShellDriver game;
    c.reach(game);
    // The cast to a reference throws std::bad_cast if the driver's store is of another type, so a
    // wrong setup can't pass unnoticed.
    auto& store = dynamic_cast<MemoryStore&>(game.stores().open("VelLoran1"));
    // Counted after reaching the place, so that flushes on the way there are not taken for the
    // save on quitting.
    const int flushes = store.flushCount();
    game.pressKey(DeviceKey::Back);
    game.advanceMs(834);
    ASSERT_TRUE(game.click("ext_level.exYes"));
    EXPECT_TRUE(game.device().quitRequested());
    EXPECT_FALSE(exitOpen(game));
    EXPECT_FALSE(game.shell().state().isBackground);
    // Compares two truth values: a level's scene needs at least one new flush, while the two
    // places without a level need none.
    EXPECT_EQ(store.flushCount() > flushes, c.saves);
  }
}

TEST(ExitDialog, NoClosesItAndAsksForTheBannerAndAnInterstitial) {
  struct Case {
    const char* where;
    void (*reach)(ShellDriver&);
    bool banner;
    bool interstitial;
  };
  // The two requests follow different rules. On the title page no banner is asked for; after the
  // end page the banner is, but no further interstitial.
  const Case cases[] = {
      {"title page", toTitle, false, true},
      {"level select", toLevelSelect, true, true},
      {"after the end page", toEndPage, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    ShellDriver game;
    c.reach(game);
    game.pressKey(DeviceKey::Back);
    // 834 ms is past the delayed opening. After the end page the dialog is open already, and the
    // wait merely lets one sequence serve the three cases.
    game.advanceMs(834);
    ASSERT_TRUE(exitOpen(game));
    game.ads().clearCalls();
    ASSERT_TRUE(game.click("ext_level.exNo"));
    EXPECT_FALSE(exitOpen(game));
    EXPECT_EQ(game.root()->child("ext_level")->y, ExitDialogFlow::kHiddenY);
    EXPECT_FALSE(game.shell().state().isBackground);
    EXPECT_EQ(game.ads().count(Op::LoadBanner), c.banner ? 1 : 0);
    EXPECT_EQ(game.ads().count(Op::LoadInterstitial), c.interstitial ? 1 : 0);
    EXPECT_FALSE(game.device().quitRequested());
  }
}

// ExitAdShow marks a dialog still to come. If a key press raised it while the dialog is open, the
// next interstitial shown for another reason would open the dialog again.
TEST(ExitKeys, ABackWhileTheDialogIsOpenLeavesNoFollowUpBehind) {
  ShellDriver game;
  toFirstScene(game);
  game.pressKey(DeviceKey::Back);
  game.advanceMs(834);
  ASSERT_TRUE(exitOpen(game));
  game.ads().clearCalls();
  game.pressKey(DeviceKey::Back);
  // The second press disposes of both ads but shows none, which is what separates it from the
  // first press in this scene.
  EXPECT_EQ(game.ads().log(), (std::vector<std::string>{"disposeBanner", "disposeInterstitial"}));
  EXPECT_FALSE(game.shell().state().ExitAdShow);
  ASSERT_TRUE(game.click("ext_level.exNo"));
  // A later show (the level end's) must not bring the exit dialog back.
  game.shell().advertising().showPendingInterstitial();
  // Longer than the 800 ms delay, so a leftover follow-up would have fired by now.
  game.advanceMs(900);
  EXPECT_FALSE(exitOpen(game));
}

}  // namespace
}  // namespace vel::test
