// Level 2's item panel as a player meets it: the calculator opened in two taps
// and its code, the tape measure and the lighter that turn into what they
// hold, the dismiss clip, and a closed panel that covers nothing.
#include <gtest/gtest.h>

#include <string>

#include "display/text_field.h"
#include "level2_driver.h"
#include "levels/level2/l2_calculator_panel.h"
#include "support/app_run.h"

namespace vel::test {
namespace {

using V = MyVar2;

constexpr int kCalculator = 15;

// The panel's frame tells what is examined: 1 nothing, 2 the calculator, 3 the tape measure, 4 the
// lighter. The content clip's own frame tells how far that item has been opened, and for the
// calculator 1 is covered, 3 the keypad and 4 solved.
class Level2Panel : public ::testing::Test, public Level2Driver {
 protected:
  static constexpr const char* kPanel = "red.level.panel";
  void SetUp() override { play(); }
  static std::string in(const std::string& part) { return std::string(kPanel) + ".content." + part; }
  Clip* panel() { return clip(kPanel); }
  Clip* content() { return clip(std::string(kPanel) + ".content"); }
  // Call this only while the keypad shows: neither the lookup nor the cast is checked, so a
  // missing text field would be a null dereference.
  std::string display() { return dynamic_cast<TextField*>(find(in("txt")))->text; }

  // The calculator in the bar, examined, its two covers tapped open.
  void openKeypad() {
    // Given only when not yet held, so a test can open the keypad again and again with the same
    // calculator. A failed ASSERT returns from this helper alone, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    if (!holds(kCalculator)) give(kCalculator);
    ASSERT_TRUE(select(kCalculator));
    ASSERT_EQ(panel()->currentFrame(), 2);
    ASSERT_TRUE(click(in("btn")));
    ASSERT_TRUE(click(in("btn1")));
    ASSERT_EQ(content()->currentFrame(), 3);
  }
  // Each character names its key's clip, so "23" taps c2 and then c3.
  void type(const std::string& keys) {
    for (char k : keys) ASSERT_TRUE(click(in(std::string("c") + k))) << k;
  }
};

TEST_F(Level2Panel, TheCodeTypedOnceBothCluesAreReadSolvesTheCalculatorForGood) {
  // The code counts only with both flags set, so they come before the typing.
  V::boat1 = V::boat2 = true;
  ASSERT_NO_FATAL_FAILURE(openKeypad());
  EXPECT_DOUBLE_EQ(panel()->x, 0);
  type("2328");
  EXPECT_TRUE(V::done7);
  EXPECT_EQ(display(), "2328");
  // The result of the tap is left unchecked, because only the unchanged display matters here.
  click(in("c1"));
  EXPECT_EQ(display(), "2328") << "the keys take no more digits";
  // Stops 50 ms short of the delay, where the keypad must still show; the next 100 ms end 50 ms
  // past it.
  advanceMs(L2CalculatorPanel::kSolveDelayMs - 50);
  EXPECT_EQ(content()->currentFrame(), 3);
  advanceMs(100);
  EXPECT_EQ(content()->currentFrame(), 4);
  EXPECT_TRUE(holds(kCalculator)) << "the calculator stays in the bar";

  ASSERT_TRUE(click(std::string(kPanel) + ".btn"));
  EXPECT_EQ(panel()->currentFrame(), 1);
  EXPECT_DOUBLE_EQ(panel()->x, 1000);
  ASSERT_TRUE(select(kCalculator));
  EXPECT_EQ(content()->currentFrame(), 4) << "every later opening shows it solved";
}

// No row may solve the calculator: either a clue is missing or the digits are wrong. In the last
// row 1234 fills the display, 5 empties it and 6 starts a new entry, so "6" is left.
TEST_F(Level2Panel, WhatTheDisplayKeepsOfTheKeysTyped) {
  struct Case {
    const char* what;
    bool boat1, boat2;
    const char* keys;
    const char* shown;
  } cases[] = {
      {"the code without the stern's half stays shown", true, false, "2328", "2328"},
      {"the code without the name's half stays shown", false, true, "2328", "2328"},
      {"the key after it empties the display", true, false, "23281", ""},
      {"a fifth digit empties the display", true, true, "12345", ""},
      {"the key after that starts anew", true, true, "123456", "6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    V::boat1 = c.boat1;
    V::boat2 = c.boat2;
    ASSERT_NO_FATAL_FAILURE(openKeypad());
    type(c.keys);
    EXPECT_EQ(display(), c.shown);
    EXPECT_FALSE(V::done7);
    // The solved look comes after a delay, so a wrongly started solve would show only after some
    // waiting.
    advanceMs(1000);
    EXPECT_EQ(content()->currentFrame(), 3);
    // Closing lets the next row select the calculator again and start from its covers with an
    // empty display.
    ASSERT_TRUE(click(std::string(kPanel) + ".btn"));
  }
}

TEST_F(Level2Panel, TheClearKeyEmptiesTheDisplayOnceAKeyWasPressed) {
  ASSERT_NO_FATAL_FAILURE(openKeypad());
  EXPECT_FALSE(find(in("wrongbtn"))->buttonMode) << "no clearing before the first key";
  type("23");
  ASSERT_TRUE(click(in("wrongbtn")));
  EXPECT_EQ(display(), "");
  // The full code after a clear proves that the typed digits are really gone: with 23 still kept,
  // the next two keys would make 2323 and the code would not match.
  V::boat1 = V::boat2 = true;
  type("2328");
  EXPECT_TRUE(V::done7);
}

// The flag is set at the fourth digit, before the wait for the solved look. Closing early
// therefore loses only the picture change, and the next opening goes straight to frame 4.
TEST_F(Level2Panel, ACalculatorClosedDuringItsWaitsLetsThemGoWithIt) {
  V::boat1 = V::boat2 = true;
  ASSERT_NO_FATAL_FAILURE(openKeypad());
  type("2328");
  ASSERT_TRUE(click(std::string(kPanel) + ".btn"));  // within the key's flash and the wait
  advanceMs(1000);
  EXPECT_EQ(panel()->currentFrame(), 1) << "the waits change nothing once the calculator is gone";
  EXPECT_TRUE(V::done7);
  ASSERT_TRUE(select(kCalculator));
  EXPECT_EQ(content()->currentFrame(), 4);
}

// One item that opens in the panel and gives another. The frame is the panel's while the item is
// examined, openFrame is where the content rests once open, and the two pointers lead to the flags
// set by the opening and by the taking.
struct Opener {
  const char* what;
  int item, frame;
  bool* opened;
  int openFrame;
  const char* prize;
  int prizeItem;
  bool* taken;
};

const Opener kOpeners[] = {
    {"the tape measure", 25, 3, &V::tapes, 4, "tapes", 9, &V::tapes_taken},
    {"the lighter", 30, 4, &V::lighters, 9, "lighters", 31, &V::lighters_taken},
};

TEST_F(Level2Panel, TheTapeMeasureAndTheLighterOpenOnATapAndTurnIntoWhatTheyHold) {
  for (const Opener& o : kOpeners) {
    SCOPED_TRACE(o.what);
    give(o.item);
    ASSERT_TRUE(select(o.item));
    ASSERT_EQ(panel()->currentFrame(), o.frame);
    ASSERT_TRUE(click(in("cc")));
    EXPECT_TRUE(*o.opened);
    EXPECT_FALSE(inputOn()) << "no tap lands while it opens";
    // Runs as many frames as the resting frame's number, 4 for the tape measure and 9 for the
    // lighter, by which time input must be back.
    advanceFrames(o.openFrame);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(content()->currentFrame(), o.openFrame);
    EXPECT_EQ(content()->currentLabel(), "a3");

    ASSERT_TRUE(press(in(o.prize)));
    EXPECT_FALSE(holds(o.item)) << "the examined item leaves as the prize flies in";
    advanceMs(kTakeMs);
    EXPECT_TRUE(*o.taken);
    EXPECT_TRUE(holds(o.prizeItem));
    EXPECT_FALSE(find(in(o.prize))->visible);
    EXPECT_EQ(panel()->currentFrame(), o.frame) << "the panel stays open until it is closed";
    ASSERT_TRUE(click(std::string(kPanel) + ".btn"));
  }
}

TEST_F(Level2Panel, AnOpenedItemReopensOpenWithItsPrize) {
  for (const Opener& o : kOpeners) {
    SCOPED_TRACE(o.what);
    *o.opened = true;
    // The opened flag is already set when the item is selected, so the content shows the open look
    // at once, with no tap on cc and no spell of input off.
    give(o.item);
    ASSERT_TRUE(select(o.item));
    EXPECT_EQ(content()->currentFrame(), o.openFrame);
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(reachable(in(o.prize)));
    ASSERT_TRUE(click(std::string(kPanel) + ".btn"));
  }
}

// The two ways to close differ: the dismiss clip leaves the panel at x 0, while the close button
// moves it to 1000. In place, the panel must let taps through by its empty frame 1 alone.
TEST_F(Level2Panel, TheDismissClipPutsTheItemAwayAndTheClosedPanelCoversNothing) {
  ASSERT_NO_FATAL_FAILURE(openKeypad());
  type("23");
  const std::string spot = Level2Driver::spot(1, 2);  // under the panel's open place
  // Without this check the later reachable spot would prove nothing, as it might never have been
  // covered.
  ASSERT_FALSE(reachable(spot));
  ASSERT_TRUE(click(std::string(kPanel) + ".dismiss"));
  EXPECT_EQ(panel()->currentFrame(), 1);
  EXPECT_DOUBLE_EQ(panel()->x, 0) << "the panel stays where it stands";
  EXPECT_EQ(clip(icon(kCalculator))->currentFrame(), 1) << "nothing selected";
  EXPECT_EQ(clip("red.level.ntxt")->currentLabel(), "end");
  EXPECT_TRUE(reachable(spot)) << "the closed panel takes no tap";
  EXPECT_FALSE(exists(std::string(kPanel) + ".btn"));

  ASSERT_TRUE(select(kCalculator));
  EXPECT_EQ(content()->currentFrame(), 1) << "the calculator opens afresh";
  ASSERT_TRUE(click(std::string(kPanel) + ".btn")) << "the new close button works";
  EXPECT_DOUBLE_EQ(panel()->x, 1000);
}

// The open panel stands over the scene: no point of any scene beside the bar
// and above the shared buttons reaches the scene (its arrows stuck out past
// the card's edge and changed the scene under the open panel).
TEST_F(Level2Panel, NothingOfTheSceneTakesATapWhileThePanelIsOpen) {
  // The grid starts at the bar's right edge and goes in steps of 6, so a gap narrower than that
  // can slip between two points.
  constexpr double kBarRight = 141, kButtonsTop = 426, kStep = 6;
  give(kCalculator);
  for (int hub = 1; hub <= 6; ++hub) {
    SCOPED_TRACE("hub " + std::to_string(hub));
    toScene(hub);
    ASSERT_TRUE(select(kCalculator));
    ASSERT_EQ(panel()->currentFrame(), 2);
    int reachesScene = 0;
    for (double y = 0; y < kButtonsTop; y += kStep) {
      for (double x = kBarRight; x < Stage::kWidth; x += kStep) {
        const DisplayObject* hit = game().stage().hitTarget({x, y});
        // A point that hits nothing counts as a failure too, so the panel itself has to take the
        // tap at every grid point.
        if (!hit || !panel()->contains(hit)) ++reachesScene;
      }
    }
    EXPECT_EQ(reachesScene, 0) << "points beside the open panel that reach the scene";
    EXPECT_FALSE(reachable("red.level.Right_btn"));
    ASSERT_TRUE(click(std::string(kPanel) + ".btn"));
  }
}

// Stands outside the fixture because the AppRun supplies the driver, and the restart must come
// between two drivers' worth of checks.
TEST(Level2PanelResumed, TheOpenedTapeMeasureAndTheSolvedCalculatorStayOpenAfterARestart) {
  AppRun<Level2Driver> run;
  Level2Driver& first = run.game();
  ASSERT_NO_FATAL_FAILURE(first.play());
  V::boat1 = V::boat2 = true;
  first.give(25);
  first.give(kCalculator);
  ASSERT_TRUE(first.select(25));
  ASSERT_TRUE(first.click("red.level.panel.content.cc"));
  // Input is off while the tape measure opens, so the close button can be tapped only after this
  // wait.
  first.advanceMs(1000);
  ASSERT_TRUE(first.click("red.level.panel.btn"));
  ASSERT_TRUE(first.select(kCalculator));
  ASSERT_TRUE(first.click("red.level.panel.content.btn"));
  ASSERT_TRUE(first.click("red.level.panel.content.btn1"));
  for (const char* key : {"c2", "c3", "c2", "c8"}) ASSERT_TRUE(first.click(std::string("red.level.panel.content.") + key));
  // Restarts right after the fourth key without waiting for the solved look, so the solution has
  // to survive through what was recorded at that key.
  ASSERT_NO_FATAL_FAILURE(run.restartFromBackground());

  // The driver is asked for again after the restart, and first is not used past this point.
  Level2Driver& game = run.game();
  ASSERT_TRUE(game.select(25));
  EXPECT_EQ(game.clip("red.level.panel.content")->currentLabel(), "a3");
  EXPECT_TRUE(game.reachable("red.level.panel.content.tapes"));
  ASSERT_TRUE(game.click("red.level.panel.btn"));
  ASSERT_TRUE(game.select(kCalculator));
  EXPECT_EQ(game.clip("red.level.panel.content")->currentFrame(), 4);
}

}  // namespace
}  // namespace vel::test
