/*
 * Checks what a level does on its start page and on the two ways out of it, a new game and a
 * resume. Entering the page sets the resume button's look from the state store, asks the host for
 * the wiring and resets the run and the stage settings. startFun also empties the store, while
 * GoFun jumps to the stored scene. Tests that resume from a stored scene fill the store before
 * open, so that the page finds it on entry.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "display/stage.h"
#include "level_fixture.h"

namespace vel::test {
namespace {

const int kLevels[] = {1, 2, 3};

TEST(LevelStartPage, TheResumeButtonIsActiveOnlyWhenTheStoreHoldsAScene) {
  struct Case {
    const char* store;
    std::optional<std::int64_t> lastFrame;
    const char* otherKey;
    // Frame of loadbtn: 1 when lastFrame is stored, 2 when it is not, whatever other key is there.
    int look;
  } cases[] = {
      {"empty", std::nullopt, nullptr, 2},
      {"a scene", 6, nullptr, 1},
      {"a scene and more", 9, "score", 1},
      {"no scene", std::nullopt, "score", 2},
  };
  for (int level : kLevels) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << "level " << level << ", store with " << c.store);
      LevelFixture f(level);
      Store& store = f.state().so();
      if (c.lastFrame) store.set("lastFrame", *c.lastFrame);
      if (c.otherKey) store.set(c.otherKey, std::int64_t{14});
      f.open();
      auto* resume = f.driver.clip(f.at("loadbtn"));
      ASSERT_NE(resume, nullptr);
      EXPECT_EQ(resume->currentFrame(), c.look);
      // It must stand still, or the button would run on from one look to the other.
      EXPECT_FALSE(resume->playing());
      EXPECT_TRUE(f.driver.reachable(f.at("play_btn")));
    }
  }
}

TEST(LevelStartPage, AfterAFirstSceneTheSameLevelOffersResume) {
  for (int level : kLevels) {
    LevelFixture f(level);
    f.open();
    f.newGame();
    // newGame has stored main's frame, and entering the page again must pick that up on the same
    // document.
    f.level->gotoAndStop("playpage");
    EXPECT_EQ(f.driver.clip(f.at("loadbtn"))->currentFrame(), 1) << "level " << level;
  }
}

// Levels 1 and 2 ask for the wiring before they reset the run; level 3 after.
TEST(LevelStartPage, AsksForTheWiringAndResetsTheRunInTheLevelsOrder) {
  struct Case {
    int level;
    bool liveAtWiring;
  } cases[] = {{1, true}, {2, true}, {3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level);
    LevelFixture f(c.level);
    f.open();
    EXPECT_EQ(f.host.listenerCalls, 1);
    LevelDocument& doc = *f.level;
    f.newGame();
    // These values are moved off what the page sets, so a reset that skips one shows up below;
    // gametimeStart is already true from newGame.
    doc.gameStatus = doc.gametimePause = doc.mutStart = doc.bg_mut = doc.ef_mut = true;
    doc.timedeactive = doc.timeback = true;
    doc.score = 77;
    doc.timerunss = 11;
    doc.timeCnt = 300;
    doc.array = {4, 9};
    doc.total = 3;
    doc.zm = 2;
    *f.state().topCount = 5;
    Stage& stage = f.driver.game().stage();
    stage.scaleMode = Stage::ScaleMode::ShowAll;
    stage.align = Stage::Align::Centre;
    stage.touchPointInput = false;
    // Stays empty if no request comes, and an empty optional equals neither true nor false, so the
    // comparison below fails then too.
    std::optional<bool> liveAtWiring;
    f.host.onListen = [&] { liveAtWiring = doc.gametimeStart; };
    const int callsBefore = f.host.listenerCalls;

    doc.gotoAndStop("playpage");

    EXPECT_EQ(f.host.listenerCalls, callsBefore + 1);
    EXPECT_EQ(liveAtWiring, c.liveAtWiring);
    EXPECT_FALSE(doc.gametimeStart || doc.gameStatus || doc.once || doc.gametimePause || doc.mutStart);
    EXPECT_FALSE(doc.bg_mut || doc.ef_mut || doc.timedeactive || doc.timeback);
    EXPECT_EQ(doc.score, 0);
    EXPECT_EQ(doc.timerunss, 0);
    EXPECT_EQ(doc.timeCnt, 0);
    EXPECT_TRUE(doc.array.empty());
    // total goes back to a starting number, not to zero: 52 on level 1, 44 on levels 2 and 3.
    EXPECT_EQ(doc.total, c.level == 1 ? 52 : 44);
    EXPECT_EQ(doc.zm, 0);
    // The joined text is empty only if all three strings are.
    EXPECT_EQ(doc.Rstr + doc.Tstr + doc.Ustr, "");
    EXPECT_EQ(*f.state().topCount, 5) << "the start page leaves the state store alone";
    EXPECT_EQ(stage.scaleMode, Stage::ScaleMode::ExactFit);
    EXPECT_EQ(stage.align, Stage::Align::TopLeft);
    EXPECT_TRUE(stage.touchPointInput);
  }
}

TEST(LevelStartPage, NewGamePlaysButtonResetsAndEmptiesTheStoreUntilTheFirstScene) {
  for (int level : kLevels) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    LevelFixture f(level);
    Store& store = f.state().so();
    store.set("lastFrame", std::int64_t{7});
    store.set("score", std::int64_t{140});
    f.open();
    LevelDocument& doc = *f.level;
    // Set after open, since entering the start page would have reset the run's values.
    doc.score = 140;
    doc.timerunss = 20;
    doc.array = {12, 3};
    doc.once = true;
    doc.total = 1;
    *f.state().topCount = 3;
    *f.state().lastFrame = 7;
    f.driver.sound().clearCalls();

    doc.startFun();

    EXPECT_EQ(f.driver.sound().played(), std::vector<std::string>{"Button"});
    EXPECT_EQ(doc.score, 0);
    EXPECT_EQ(doc.timerunss, 0);
    EXPECT_TRUE(doc.array.empty());
    EXPECT_FALSE(doc.once);
    EXPECT_EQ(doc.total, level == 1 ? 52 : 44);
    EXPECT_EQ(*f.state().topCount, 0);
    EXPECT_EQ(*f.state().lastFrame, 0);
    EXPECT_EQ(store.size(), 0u);

    doc.gotoAndStop("main");
    // The old score of 140 must not come back; entering main, frame 4, writes the one key.
    EXPECT_EQ(store.keys(), std::vector<std::string>{"lastFrame"});
    EXPECT_EQ(store.get("lastFrame"), Value(std::int64_t{4}));
  }
}

TEST(LevelStartPage, ResumeGoesToTheStoredSceneAndRunsTheSetUpThereOnce) {
  for (int level : kLevels) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    LevelFixture f(level);
    f.state().so().set("lastFrame", std::int64_t{7});
    f.open();
    LevelDocument& doc = *f.level;
    // Input is off before the resume, so the press on Right_btn below works only if the set-up
    // turned it on.
    doc.DisabledFunc();
    f.driver.sound().clearCalls();

    doc.GoFun();

    EXPECT_EQ(doc.currentFrame(), 7);
    EXPECT_EQ(f.label(), "f3");
    EXPECT_TRUE(doc.once);
    EXPECT_EQ(f.driver.sound().looping(), std::vector<std::string>{"bgSound"});
    // The set-up turned input on and gave this scene's arrows their press action.
    ASSERT_TRUE(f.driver.press(f.at("Right_btn")));
    EXPECT_EQ(f.label(), "f4");
    // The finger comes up on f4, whose own Right_btn must not carry the level on to f5.
    f.driver.release(f.at("Right_btn"));
    EXPECT_EQ(f.label(), "f4");
    // Back on f3 no second set-up runs.
    ASSERT_TRUE(f.driver.click(f.at("Left_btn")));
    ASSERT_EQ(f.label(), "f3");
    // A second set-up would have started a second loop.
    EXPECT_EQ(f.loops(), 1);
  }
}

TEST(LevelStartPage, ResumeWithoutAStoredSceneStaysOnTheStartPage) {
  LevelFixture f(1);
  f.open();
  f.level->GoFun();
  EXPECT_EQ(f.label(), "playpage");
  // A false once shows that no set-up ran.
  EXPECT_FALSE(f.level->once);
}

}  // namespace
}  // namespace vel::test
