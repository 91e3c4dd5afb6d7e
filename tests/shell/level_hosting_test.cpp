// Choosing, creating, moving on from and dropping the running level.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/store.h"
#include "shell/level_button.h"
#include "shell/my_var.h"
#include "shell_driver.h"

namespace vel::test {
namespace {

// Builds the symbol name from the level's number, so level 2 gives "Velloran2".
std::string levelSymbol(int number) { return "Velloran" + std::to_string(number); }

// A click on a level button creates the level, puts it in the container "red", makes the shell its
// host and records the choice twice: as the button in tmc() and as the number in MyVar::ntmc.
TEST(LevelHosting, ChoosingALevelShowsItsStartPageBehindABriefInputBlock) {
  for (int number = 1; number <= 3; ++number) {
    SCOPED_TRACE(number);
    ShellDriver game;
    game.toLevelSelect();
    ASSERT_TRUE(game.click("lmc.m" + std::to_string(number)));
    LevelDocument* level = game.level();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(game.find("red.level"), level) << "the level is shown in the level container";
    // Exactly one child: a level added beside an earlier one would still be found by name but fail
    // here.
    EXPECT_EQ(game.clip("red")->numChildren(), 1);
    EXPECT_EQ(level->timeline().symbol, levelSymbol(number));
    EXPECT_EQ(level->host(), &game.shell());
    // The start page is frame 2, and the level must stand still there until a button moves it on.
    EXPECT_EQ(level->currentFrame(), 2);
    EXPECT_FALSE(level->playing());
    EXPECT_EQ(game.shell().hosting().tmc(), game.find("lmc.m" + std::to_string(number)));
    EXPECT_EQ(MyVar::ntmc, number);

    // 66 ms lies inside the 100 ms block and 66 + 50 = 116 ms lies past it. The block keeps a
    // second tap on the level button from hitting the start page that appears under it.
    game.advanceMs(66);
    EXPECT_FALSE(game.click("red.level.play_btn")) << "taps in the first 100 ms are ignored";
    EXPECT_EQ(level->currentFrame(), 2);
    game.advanceMs(50);
    EXPECT_TRUE(game.reachable("red.level.play_btn"));
  }
}

TEST(LevelHosting, ASecondLevelButtonOpensNothingWhileALevelIsHeld) {
  ShellDriver game;
  game.toLevelSelect();
  game.openLevel(1);
  LevelDocument* first = game.level();
  // The level may cover the menu; a click that reaches the button anyway changes nothing.
  game.click("lmc.m2");
  Event click{EventType::Click, game.find("lmc.m2"), nullptr, {}};
  // Hands the event straight to the button, past the hit test. The guard must therefore sit in the
  // handler and not depend on the level covering the menu.
  game.find("lmc.m2")->handleEvent(click);
  EXPECT_EQ(game.level(), first);
  EXPECT_EQ(game.clip("red")->numChildren(), 1);
  EXPECT_EQ(MyVar::ntmc, 1);
  EXPECT_EQ(game.shell().hosting().tmc()->num, 1);
}

// What the shell wires on each page of a level, after the page asked for it.
TEST(SharedButtons, AreWiredToTheShellWithTheHandCursor) {
  using Handler = void (Ads::*)(Event&);
  // Ties a button to the page that holds it, the event it listens for and the shell method it must
  // call.
  struct Row {
    const char* page;
    const char* member;
    EventType event;
    Handler handler;
  };
  // Keep the rows of a page together: the loop changes page when the label differs. Note that
  // again_btn reacts to a press, unlike the other buttons, which wait for a full click.
  const Row rows[] = {
      {"playpage", "play_btn", EventType::Click, &Ads::play_fun},
      {"playpage", "next_btns", EventType::Click, &Ads::nxtpage},
      {"playpage", "more_btn", EventType::Click, &Ads::morebtn_fun},
      {"playpage", "rateBtn", EventType::Click, &Ads::rtnpage},
      {"main", "mute_btn", EventType::Click, &Ads::muteFun},
      {"main", "walk_btn", EventType::Click, &Ads::walk_fun},
      {"main", "hm_btn", EventType::Click, &Ads::nc_Fun},
      {"finalpages", "again_btn", EventType::Press, &Ads::playNow},
      {"finalpages", "nxtset", EventType::Click, &Ads::NextLev_fun},
      {"finalpages", "hm_btn", EventType::Click, &Ads::nc_Fun},
  };
  ShellDriver game;
  game.toLevelSelect();
  game.openLevel(1);
  Ads& shell = game.shell();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.page) + " " + row.member);
    // Wiring follows the page change because the buttons looked up belong to the page now showing.
    // The first rows need neither step, as opening the level already shows and wires "playpage".
    if (game.level()->currentLabel() != row.page) {
      game.level()->gotoAndStop(row.page);
      shell.ListenerFun();
    }
    DisplayObject* button = game.find(std::string("red.level.") + row.member);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->hasEventListener(row.event, &shell, row.handler));
    EXPECT_TRUE(button->buttonMode);
    EXPECT_FALSE(button->tabEnabled);
  }
}

TEST(SharedButtons, WiringAgainAddsNothing) {
  ShellDriver game;
  game.toLevelSelect();
  game.openLevel(1);
  // Three more requests on top of the wiring made when the level opened. With doubled handlers one
  // click would open several links.
  for (int i = 0; i < 3; ++i) game.shell().ListenerFun();
  game.links().clear();
  ASSERT_TRUE(game.click("red.level.more_btn"));
  EXPECT_EQ(game.links().urls().size(), 1u) << "one handler, however often the level asked";
}

// A saved "lastFrame" decides both the look and the wiring of the resume button, so a button that
// looks unavailable has no handler either.
TEST(SharedButtons, ResumeIsWiredOnlyWhileItIsOffered) {
  struct Case {
    const char* what;
    bool savedGame;
    bool wired;
  };
  const Case cases[] = {{"empty store", false, false}, {"a saved scene", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShellDriver game;
    // Stored before the level is created, as it would be for a player who comes back to an earlier
    // game.
    if (c.savedGame) game.stores().open("VelLoran1").set("lastFrame", Value{std::int64_t{6}});
    game.toLevelSelect();
    game.openLevel(1);
    auto* resume = game.clip("red.level.loadbtn");
    ASSERT_NE(resume, nullptr);
    EXPECT_EQ(resume->currentFrame(), c.wired ? 1 : 2);
    EXPECT_EQ(resume->hasEventListener(EventType::Click, &game.shell(), &Ads::loadbtn_fun), c.wired);
    // The result is left unchecked because the click may find no handler. The lines below tell the
    // cases apart: frame 6 from the store, or still frame 2, the start page.
    game.click("red.level.loadbtn");
    EXPECT_EQ(game.level()->gametimeStart, c.wired);
    EXPECT_EQ(game.level()->currentFrame(), c.wired ? 6 : 2) << "resume goes to the scene last entered";
  }
}

}  // namespace
}  // namespace vel::test
