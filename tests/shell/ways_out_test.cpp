// Every way out of the app while a level is held keeps that moment of play:
// the next start resumes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "levels/level1/my_var1.h"
#include "runtime/memory_store.h"
#include "timers/timers_fixture.h"

namespace vel::test {
namespace {

// What a resume must bring back.
struct Moment {
  int score = 0;
  double count = 0;
};

// Level 1 played a little: the spoon taken, one scene on, a few seconds counted.
void playALittle(TimersDriver& game) {
  game.toLevel(1);
  EXPECT_TRUE(game.click("red.level.play_btn"));
  EXPECT_TRUE(game.press("red.level.dor1.dor.spoon"));
  game.advanceMs(3000);
  EXPECT_TRUE(game.click("red.level.Left_btn"));
  EXPECT_EQ(game.level()->currentLabel(), "f1");
  game.advanceMs(2000);
}

void expectResumed(TimersDriver& game, const Moment& saved) {
  game.toLevel(1);
  ASSERT_TRUE(game.click("red.level.loadbtn"));
  LevelDocument& level = *game.level();
  EXPECT_EQ(level.currentLabel(), "f1");
  EXPECT_TRUE(MyVar1::spoon_taken);
  EXPECT_EQ(std::count(level.array.begin(), level.array.end(), 3), 1) << "the spoon in the bar";
  EXPECT_EQ(level.score, saved.score);
  EXPECT_EQ(level.timeCnt, saved.count);
}

TEST(WaysOut, EachKeepsTheMomentOfPlayForTheNextStart) {
  struct Case {
    const char* way;
    std::function<void(TimersDriver&)> leave;
    bool quits;  // the game itself asks to quit
  };
  const Case cases[] = {
      {"exit dialog's yes",
       [](TimersDriver& g) {
         g.pressKey(DeviceKey::Back);
         g.advanceMs(834);
         ASSERT_TRUE(g.click("ext_level.exYes"));
       },
       true},
      {"offline notice's quit",
       [](TimersDriver& g) {
         g.setOnline(false);
         g.advanceMs(34);
         ASSERT_TRUE(g.click("popUp.okBtn"));
       },
       true},
      {"the front end's hand (window closed, stop signal)", [](TimersDriver& g) { g.game().saveBeforeQuit(); },
       false},
      {"the background, never back", [](TimersDriver& g) { g.deactivate(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    MemoryStoreFactory stores;
    Moment saved;
    {
      TimersDriver game(&stores);
      playALittle(game);
      c.leave(game);
      saved = {game.level()->score, game.level()->timeCnt};
      EXPECT_EQ(game.device().quitRequested(), c.quits);
    }
    TimersDriver next(&stores);  // a fresh app start
    expectResumed(next, saved);
  }
}

// A save that lacks the count (one from before any way out saved) starts the
// countdown afresh; it is never shown or saved below zero.
TEST(WaysOut, AResumedSaveWithoutACountStartsTheCountdownAfresh) {
  for (const char* stored : {"none", "zero", "negative"}) {
    SCOPED_TRACE(stored);
    MemoryStoreFactory stores;
    Store& store = stores.open("VelLoran1");
    store.set("lastFrame", std::int64_t{5});
    if (std::string(stored) == "zero") store.set("timeCnt", 0.0);
    if (std::string(stored) == "negative") store.set("timeCnt", -3.0);
    TimersDriver game(&stores);
    game.toLevel(1);
    ASSERT_TRUE(game.click("red.level.loadbtn"));
    game.advanceMs(2000);
    EXPECT_EQ(game.countdownText(), "478");
    game.game().saveBeforeQuit();
    EXPECT_EQ(store.get("timeCnt"), Value(478.0));
  }
}

}  // namespace
}  // namespace vel::test
