// The shared buttons that start a run, move to the next level and go home.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/recording_sound.h"
#include "shell/level_button.h"
#include "shell/my_var.h"
#include "shell_driver.h"

namespace vel::test {
namespace {

TEST(RunButtons, PlayStartsANewGameAtTheFirstScene) {
  ShellDriver game;
  // A recognisable saved frame, written before the level opens. The last check accepts either a
  // removed key or another value, as long as the 7 does not survive.
  game.stores().open("VelLoran1").set("lastFrame", Value{std::int64_t{7}});
  game.toLevelSelect();
  game.openLevel(1);
  game.shell().setLevelCompleted();  // as if a level had just been completed
  // Opening the level may have made calls of its own; after this the first sound played belongs to
  // the click on play.
  game.sound().clearCalls();
  ASSERT_TRUE(game.click("red.level.play_btn"));
  LevelDocument& level = *game.level();
  EXPECT_EQ(level.currentFrameLabel(), "main");
  EXPECT_FALSE(level.playing());
  EXPECT_EQ(game.sound().played().front(), "Button") << "the level's new-game reset";
  // 480 is the full count, so no second has been taken off yet.
  EXPECT_EQ(level.timeCnt, 480);
  EXPECT_TRUE(level.gametimeStart);
  EXPECT_TRUE(game.shell().state().gametimeStart);
  EXPECT_TRUE(MyVar::monopen);
  EXPECT_FALSE(game.shell().state().LevelCompletbg) << "a new game ends the completed mark";
  EXPECT_NE(game.stores().open("VelLoran1").get("lastFrame"), std::optional<Value>(std::int64_t{7}))
      << "the saved game is gone";
}

TEST(RunButtons, NextRunsFromTheFirstSceneWithoutANewGame) {
  ShellDriver game;
  game.toLevelSelect();
  game.openLevel(1);
  // The same completed mark as in the play test, with the opposite outcome: next leaves it set
  // where play clears it.
  game.shell().setLevelCompleted();
  game.sound().clearCalls();
  ASSERT_TRUE(game.click("red.level.next_btns"));
  LevelDocument& level = *game.level();
  EXPECT_EQ(level.currentFrameLabel(), "main");
  EXPECT_EQ(level.timeCnt, 480);
  EXPECT_TRUE(level.gametimeStart);
  EXPECT_TRUE(MyVar::monopen);
  // The level and the shell each have a gametimeStart. Next sets the level's, checked above, and
  // must leave the shell's alone.
  EXPECT_FALSE(game.shell().state().gametimeStart) << "only play and resume count as a started game";
  EXPECT_TRUE(game.shell().state().LevelCompletbg);
  // The capital matters: "Button" is the new-game reset's sound, while the level select's arrow
  // plays "button". Other sounds, or none, pass.
  for (const std::string& name : game.sound().played()) EXPECT_NE(name, "Button") << "no new-game reset";
}

TEST(RunButtons, NextLevelOpensTheFollowingLevelOrNone) {
  struct Case {
    int from;
    int opens;  // 0: none
  };
  const Case cases[] = {{1, 2}, {2, 3}, {3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    ShellDriver game;
    game.toLevelSelect();
    game.openLevel(c.from);
    // A weak pointer does not keep the level alive, so it expires only when the last shared owner
    // lets go; an owner left behind would show here. It is taken now because level() later gives
    // the next level or null.
    std::weak_ptr<DisplayObject> dropped = game.level()->weak_from_this();
    game.level()->gotoAndStop("finalpages");
    game.shell().ListenerFun();  // as the end page asks
    game.sound().clearCalls();
    if (c.opens != 0) {
      ASSERT_TRUE(game.click("red.level.nxtset"));
    } else {
      // Level 3's end page shows no next-level button; the handler itself must
      // still only drop the level.
      EXPECT_FALSE(game.exists("red.level.nxtset"));
      Event tap = anEvent();
      game.shell().NextLev_fun(tap);
    }
    EXPECT_TRUE(dropped.expired()) << "the finished level is dropped";
    EXPECT_FALSE(MyVar::monopen);
    EXPECT_TRUE(game.sound().calls().empty()) << "nothing is stopped or played here";
    if (c.opens == 0) {
      EXPECT_EQ(game.level(), nullptr);
      EXPECT_EQ(game.shell().hosting().tmc(), nullptr);
      EXPECT_EQ(game.clip("red")->numChildren(), 0);
      // With no level to follow, the number stays at 3, the level just left, although tmc() is
      // null. In the other cases it moves on to the level opened, as from 1 to 2.
      EXPECT_EQ(MyVar::ntmc, 3);
      EXPECT_TRUE(game.reachable("lmc.m1")) << "the level select shows";
      continue;
    }
    ASSERT_NE(game.level(), nullptr);
    EXPECT_EQ(game.level()->timeline().symbol, "Velloran" + std::to_string(c.opens));
    EXPECT_EQ(game.level()->currentFrame(), 2);
    // tmc() is the level select's own button for the opened level, the same object and not a copy,
    // even though the player never tapped it.
    EXPECT_EQ(game.shell().hosting().tmc(), game.find("lmc.m" + std::to_string(c.opens)));
    EXPECT_EQ(MyVar::ntmc, c.opens);
    EXPECT_FALSE(game.reachable("red.level.play_btn")) << "input is blocked again";
    // This level was opened by the next-level button and not by openLevel, so the test waits out
    // the block itself, with 34 ms, about a frame, to spare.
    game.advanceMs(Ads::kInputBlockMs + 34);
    EXPECT_TRUE(game.reachable("red.level.play_btn"));
  }
}

TEST(RunButtons, HomeYesDropsTheLevelAndTheLevelSelectIsLive) {
  struct Case {
    const char* when;
    bool playing;
  };
  const Case cases[] = {{"on the start page", false}, {"during a run", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    ShellDriver game;
    game.toLevelSelect();
    game.openLevel(2);
    if (c.playing) {
      ASSERT_TRUE(game.click("red.level.play_btn"));
    }
    // The flags and both mutes are set by hand, so the false values checked afterwards must come
    // from going home or from a new document, not from their start values.
    MyVar::Hint_clicked = MyVar::yes_Clicked = MyVar::no_Clicked = true;
    game.level()->bg_mut = game.level()->ef_mut = true;
    std::weak_ptr<DisplayObject> dropped = game.level()->weak_from_this();
    game.sound().clearCalls();
    Event yes = anEvent();
    // Calls the yes handler directly, without going through the controls that lead to it.
    game.shell().hmeyes_Fun(yes);
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(game.level(), nullptr);
    EXPECT_EQ(game.shell().hosting().tmc(), nullptr);
    EXPECT_EQ(game.clip("red")->numChildren(), 0);
    EXPECT_FALSE(MyVar::monopen);
    EXPECT_FALSE(MyVar::Hint_clicked || MyVar::yes_Clicked || MyVar::no_Clicked);
    // Guards front() below, which must not be called on an empty list. StopAll has to be the first
    // call, whereas moving to the next level makes no sound calls.
    ASSERT_FALSE(game.sound().calls().empty());
    EXPECT_EQ(game.sound().calls().front().action, RecordingSound::Action::StopAll);
    // Another level than the one left, so a leftover of level 2 would show in the symbol.
    // openLevel also checks that the level select takes the tap.
    game.openLevel(3);
    EXPECT_EQ(game.level()->timeline().symbol, "Velloran3");
    EXPECT_FALSE(game.level()->bg_mut) << "a new document starts unmuted";
  }
}

}  // namespace
}  // namespace vel::test
