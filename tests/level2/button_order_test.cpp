// Level 2's button-order locks: hub 1's six-button panel with the passage that
// it opens, and hub 3's three-button sequence lock with the tool behind it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level2_driver.h"

namespace vel::test {
namespace {

using V = MyVar2;
using Presses = std::vector<int>;

// The numbers are the k of the buttons d1 to d6. The sequence lock has three buttons, so its
// answer of six presses uses each of them twice.
const Presses kPanelAnswer{1, 2, 3, 4, 5, 6};
const Presses kSequenceAnswer{1, 3, 2, 1, 2, 3};

class Level2ButtonOrder : public ::testing::Test, public Level2Driver {
 protected:
  void SetUp() override { play(); }
  static std::string panel() { return spot(1, 4) + ".zoom"; }
  static std::string passage() { return spot(1, 4) + ".mm"; }
  static std::string sequence() { return spot(3, 2) + ".zoom"; }
  static std::string button(const std::string& lock, int k) { return lock + ".d" + std::to_string(k); }

  // The ASSERT checks that each tap lands, not that it is the right press. A failure ends this
  // helper but not the calling test, and the message names the button.
  void pressAll(const std::string& lock, const Presses& presses) {
    for (int k : presses) ASSERT_TRUE(click(button(lock, k))) << "d" << k;
  }
  // The sequence lock opens on a cover, and tapping cc brings up the buttons. Tests set tape_hit
  // and reach1 before calling this.
  void openSequenceButtons() {
    toScene(3);
    ASSERT_TRUE(open(3, 2));
    ASSERT_TRUE(click(sequence() + ".cc"));
  }
};

// The third case holds the whole answer after a wrong 2, so a lock that compared just the latest
// six presses would open on it and fail here. The fourth does the same with a doubled 1, and the
// last is a true beginning of the answer, which must not be enough.
TEST_F(Level2ButtonOrder, ThePanelOpensOnlyOnTheWholeOrderWithTheObjectUsed) {
  struct Case {
    const char* what;
    bool objectUsed;
    Presses presses;
    bool solved;
  } cases[] = {
      {"the order with the object used", true, kPanelAnswer, true},
      {"the order before the object is used", false, kPanelAnswer, false},
      {"a wrong press first blocks the order", true, {2, 1, 2, 3, 4, 5, 6}, false},
      {"a button pressed twice in a row", true, {1, 1, 2, 3, 4, 5, 6}, false},
      {"the order short of its last press", true, {1, 2, 3, 4, 5}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    V::uli_hit = c.objectUsed;
    toScene(1);
    ASSERT_TRUE(open(1, 4));
    pressAll(panel(), c.presses);
    EXPECT_EQ(V::countclick, c.solved);
    EXPECT_EQ(clip(panel())->currentFrame(), c.solved ? 2 : 1);
    ASSERT_TRUE(closeZoom(1));
    // The flag is static and outlives the showing, so it is cleared or a solved case would carry
    // into the next one.
    V::countclick = false;
  }
}

TEST_F(Level2ButtonOrder, APanelBlockedBeforeTheObjectWasUsedTakesTheOrderAtItsNextShowing) {
  ASSERT_TRUE(open(1, 4));
  pressAll(panel(), kPanelAnswer);
  // The object is used in the middle of a showing. The six earlier presses still count, so the
  // second run makes the record 1 to 6 followed by 1 to 6, which is not the answer. Closing and
  // opening the panel starts an empty record.
  V::uli_hit = true;
  pressAll(panel(), kPanelAnswer);
  EXPECT_FALSE(V::countclick) << "the record has left the answer in this showing";
  ASSERT_TRUE(closeZoom(1));
  ASSERT_TRUE(open(1, 4));
  pressAll(panel(), kPanelAnswer);
  EXPECT_TRUE(V::countclick);
}

TEST_F(Level2ButtonOrder, APressedButtonStepsOnGlowsBrieflyAndStaysOnItsLastFrame) {
  ASSERT_TRUE(open(1, 4));
  // The clip pointer is used only while this showing lasts. After the panel is closed and opened
  // again, the button is looked up anew by its path.
  Clip* d3 = clip(button(panel(), 3));
  ASSERT_TRUE(click(button(panel(), 3)));
  EXPECT_EQ(d3->currentFrame(), 2);
  ASSERT_TRUE(d3->glow.has_value());
  EXPECT_EQ(d3->glow->colour, 0xFFFF00u);
  advanceMs(250);
  EXPECT_FALSE(d3->glow.has_value());
  // With N frames and the button already on frame 2, N - 2 presses reach the last frame. The loop
  // makes N + 2, so the last four check that it stays there and does not wrap to the first.
  for (int k = 0; k < d3->totalFrames() + 2; ++k) click(button(panel(), 3));
  EXPECT_EQ(d3->currentFrame(), d3->totalFrames());
  ASSERT_TRUE(closeZoom(1));
  ASSERT_TRUE(open(1, 4));
  EXPECT_EQ(clip(button(panel(), 3))->currentFrame(), 1) << "each showing starts afresh";
}

TEST_F(Level2ButtonOrder, ThePassageIsShutUntilThePanelIsSolvedThenLeadsToTheNextSceneKeepingTheSelection) {
  EXPECT_EQ(clip(passage())->currentFrame(), 1);
  EXPECT_FALSE(exists(passage() + ".cc"));
  give(2);
  V::uli_hit = true;
  ASSERT_TRUE(open(1, 4));
  pressAll(panel(), kPanelAnswer);
  ASSERT_TRUE(closeZoom(1));
  EXPECT_EQ(clip(passage())->currentFrame(), 2);
  toScene(1);
  EXPECT_EQ(clip(passage())->currentFrame(), 2) << "open on every later entry";
  ASSERT_TRUE(select(2));
  // The count is taken after the selection, so any sound made by selecting is left out and the
  // comparison covers the passage's tap alone.
  const int sounds = static_cast<int>(sound().played().size());
  ASSERT_TRUE(click(passage() + ".cc"));
  EXPECT_EQ(level()->currentLabel(), "f1");
  // Frame 2 is the icon's selected look, so the item chosen before the passage is still selected
  // in the next scene.
  EXPECT_EQ(clip(icon(2))->currentFrame(), 2);
  EXPECT_EQ(static_cast<int>(sound().played().size()), sounds);
}

TEST_F(Level2ButtonOrder, APanelReopenedBySolvedResumeShowsItsButtonsAndTheOrderChangesNothing) {
  V::uli_hit = true;
  V::countclick = true;
  // With TopCount at 4, entering the scene reopens spot 4 by itself, without a call to open. The
  // panel shows its buttons on frame 1 although countclick is already true.
  V::TopCount = 4;
  toScene(1);
  ASSERT_EQ(clip(spot(1, 4))->currentFrame(), 2);
  EXPECT_EQ(clip(panel())->currentFrame(), 1);
  pressAll(panel(), kPanelAnswer);
  EXPECT_EQ(clip(panel())->currentFrame(), 2);
  EXPECT_TRUE(V::countclick);
}

// The second and third cases each lack one prerequisite, so neither alone is enough. The last one
// puts a wrong 2 before the full answer, which must spoil it just as on the panel.
TEST_F(Level2ButtonOrder, TheSequenceLockOpensOnlyOnItsAnswerWithBothPrerequisites) {
  struct Case {
    const char* what;
    bool tapeUsed, reachWon;
    Presses presses;
    bool solved;
  } cases[] = {
      {"the answer with both", true, true, kSequenceAnswer, true},
      {"the answer without the tape", false, true, kSequenceAnswer, false},
      {"the answer without the reach", true, false, kSequenceAnswer, false},
      {"each button once in order", true, true, {1, 2, 3}, false},
      {"a wrong press first", true, true, {2, 1, 3, 2, 1, 2, 3}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    V::tape_hit = c.tapeUsed;
    V::reach1 = c.reachWon;
    openSequenceButtons();
    pressAll(sequence(), c.presses);
    EXPECT_EQ(V::countclick1, c.solved);
    // A solve brings the wrapper's back button back at once, while an unsolved lock still shows
    // its buttons and keeps it hidden.
    EXPECT_EQ(find(back(3))->visible, c.solved) << "the wrapper's back button is hidden while the buttons show";
    // While unsolved, the lock's own button has to be used first: it returns to the cover and
    // shows the wrapper's back button, which closing the zoom needs.
    if (!c.solved) {
      ASSERT_TRUE(click(sequence() + ".Down_btn"));
    }
    // Long enough for the 400 ms fade of the solved case to finish, so input is on again before
    // the zoom is closed.
    advanceMs(1000);
    ASSERT_TRUE(closeZoom(3));
    V::countclick1 = false;
  }
}

TEST_F(Level2ButtonOrder, TheSequenceLocksOwnBackButtonReturnsToTheCoverAndLosesTheRecord) {
  V::tape_hit = V::reach1 = true;
  openSequenceButtons();
  EXPECT_FALSE(find(back(3))->visible);
  pressAll(sequence(), {1, 3, 2});
  ASSERT_TRUE(click(sequence() + ".Down_btn"));
  EXPECT_EQ(clip(sequence())->currentFrame(), 1);
  EXPECT_TRUE(find(back(3))->visible);
  ASSERT_TRUE(click(sequence() + ".cc"));
  // 1, 3, 2 before leaving and 1, 2, 3 after would together make the answer, so an unsolved lock
  // here shows that the first half was dropped. The two presses that follow make 1, 2, 3, 2, 3,
  // which is not the answer either.
  pressAll(sequence(), {1, 2, 3});
  EXPECT_FALSE(V::countclick1) << "the earlier presses were forgotten";
  pressAll(sequence(), {2, 3});
  EXPECT_FALSE(V::countclick1);
}

TEST_F(Level2ButtonOrder, TheSolvedSequenceLockFadesWithInputOffAndOffersTheTool) {
  V::tape_hit = V::reach1 = true;
  openSequenceButtons();
  pressAll(sequence(), kSequenceAnswer);
  EXPECT_TRUE(V::countclick1);
  EXPECT_TRUE(find(back(3))->visible);
  // One frame is enough to reach the fade on frame 4, where input is off. The 400 ms then carry it
  // to the label a3 with input on.
  advanceFrames(1);
  EXPECT_EQ(clip(sequence())->currentFrame(), 4);
  EXPECT_FALSE(inputOn());
  advanceMs(400);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(clip(sequence())->currentLabel(), "a3");
  ASSERT_TRUE(press(sequence() + ".tool2"));
  // The flag is set and the tool hidden at the press itself, but the item reaches the bar only
  // after kTakeMs.
  EXPECT_TRUE(V::tool2_taken);
  EXPECT_FALSE(find(sequence() + ".tool2")->visible);
  advanceMs(kTakeMs);
  EXPECT_TRUE(holds(21));
  ASSERT_TRUE(closeZoom(3));
  EXPECT_EQ(clip(spot(3, 2))->currentFrame(), 3);
  EXPECT_FALSE(find(spot(3, 2) + ".tool2")->visible);
}

TEST_F(Level2ButtonOrder, ASolvedSequenceLockOpensAtItsOpenLookWithTheToolUntilTaken) {
  // Set before the scene is entered, so that both the view and the close-up must take their look
  // from the flag. No tap on the cover is needed, and the test sets neither prerequisite.
  V::countclick1 = true;
  toScene(3);
  EXPECT_EQ(clip(spot(3, 2))->currentFrame(), 3);
  EXPECT_TRUE(find(spot(3, 2) + ".tool2")->visible);
  ASSERT_TRUE(open(3, 2));
  EXPECT_EQ(clip(sequence())->currentLabel(), "a3");
  EXPECT_TRUE(find(sequence() + ".tool2")->visible);
  EXPECT_TRUE(find(back(3))->visible);
}

}  // namespace
}  // namespace vel::test
