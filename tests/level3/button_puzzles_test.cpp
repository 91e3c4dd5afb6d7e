// Hub 2's button puzzles: the watch (its swing, its answer after the oiled
// brush, the piece of item 20 and the wait before it opens) and the seven-button
// panel (the cover armed by the remote, the order 1 to 7, the final key), with
// their views on later visits and after a resume.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/text_field.h"
#include "engine/inventory/inventory.h"
#include "closeup_art.h"
#include "level3_driver.h"
#include "props/listed_scene_hub.h"
#include "levels/level3/l3_watch_buttons.h"
#include "props/frame_refs.h"

namespace vel::test {
namespace {

using V = MyVar3;
using Watch = L3WatchButtonsCloseup;

constexpr int kWatch = 5, kPanel = 7;
constexpr Clock::Ms kSwingMs = 450;  // out and back, and a frame to spare

class L3ButtonPuzzles : public ::testing::Test, public Level3Driver {
 protected:
  void SetUp() override {
    play();
    walkTo(2);
  }
  // The close-up is what a tap on the spot opens, while view() below names the small picture of
  // the same thing in the scene. Without a part, both give the clip itself.
  static std::string closeup(int spot, const std::string& part = "") {
    return zoom(2, spot) + ".zoom" + (part.empty() ? "" : "." + part);
  }
  static std::string view(int spot, const std::string& part = "") {
    return zoom(2, spot) + ".view" + (part.empty() ? "" : "." + part);
  }
  int frame(int spot) const { return clip(closeup(spot))->currentFrame(); }
  Watch* watch() const { return dynamic_cast<Watch*>(find(closeup(kWatch))); }
  // Looks frames up by label, so the checks hold if frames are added to the close-up's timeline.
  int watchLabelled(const char* label) const { return frameNumber(*clip(closeup(kWatch)), label); }
  // Tells whether a spot is still listed for its hub; finished spots are removed from that list.
  // The search starts at 1 because entry 0 is a string, not a spot number, and get_if passes over
  // anything that is not an integer.
  bool live(int hub, int spot) {
    const List* lists[] = {&V::MArr1, &V::MArr2, &V::MArr3, &V::MArr4, &V::MArr5, &V::MArr6};
    for (std::size_t k = 1; k < lists[hub - 1]->size(); ++k) {
      const auto* n = std::get_if<std::int64_t>(&(*lists[hub - 1])[k]);
      if (n && *n == spot) return true;
    }
    return false;
  }
  // Goes through the cover, which also starts a new attempt: presses from an earlier one are
  // forgotten.
  void toButtons() {
    ASSERT_TRUE(open(2, kWatch));
    ASSERT_TRUE(click(closeup(kWatch, "mc")));
    ASSERT_EQ(frame(kWatch), watchLabelled(Watch::kButtonsLabel));
  }
  // Waits out the swing after each press, because input is off until the hand is back and the next
  // click would not get through.
  void pressWatch(const std::vector<int>& buttons) {
    for (int k : buttons) {
      ASSERT_TRUE(click(closeup(kWatch, "m" + std::to_string(k)))) << "button " << k;
      advanceMs(kSwingMs);
    }
  }
  // The brush flag must be set before the buttons are pressed; the right four without it only
  // spoil the visit. Afterwards the opening delay is waited out, so callers start on the open
  // watch.
  void solveWatch() {
    V::bruss1_hitted = true;
    toButtons();
    pressWatch({7, 5, 3, 9});
    ASSERT_TRUE(V::puzzlesolved2);
    advanceMs(Watch::kOpeningDelayMs + 100);
    ASSERT_EQ(clip(closeup(kWatch))->currentLabel(), "end");
  }
  // Needs no wait between presses, unlike the watch: the panel's buttons go down at once and input
  // stays on.
  void pressPanel(const std::vector<int>& buttons) {
    for (int k : buttons) ASSERT_TRUE(click(closeup(kPanel, "p" + std::to_string(k)))) << "button " << k;
  }
  // Call it only while item 20 is in the bar, since the text field is used without a check.
  std::string pieceCount() const { return dynamic_cast<TextField*>(find(icon(20) + ".gtxt"))->text; }
  void expectTappable(const std::string& path) { expectTappableInZoom(*this, path, backShown(2)); }
};

// Walks both puzzles to the end because their controls appear in stages: cover, buttons, then the
// piece or the key. Each is checked while its own stage is showing.
TEST_F(L3ButtonPuzzles, EveryControlCanBeTapped) {
  V::bruss1_hitted = true;
  V::remote_hitted = true;
  ASSERT_TRUE(open(2, kWatch));
  expectTappable(closeup(kWatch, "mc"));
  ASSERT_TRUE(click(closeup(kWatch, "mc")));
  for (int k = 1; k <= Watch::kButtons; ++k) expectTappable(closeup(kWatch, "m" + std::to_string(k)));
  expectTappable(closeup(kWatch, "Down_btn"));
  pressWatch({7, 5, 3, 9});
  advanceMs(Watch::kOpeningDelayMs + 200);
  expectTappable(closeup(kWatch, "pt1"));
  ASSERT_TRUE(closeZoom(2));
  ASSERT_TRUE(open(2, kPanel));
  expectTappable(closeup(kPanel, "mc"));
  ASSERT_TRUE(click(closeup(kPanel, "mc")));
  for (int k = 1; k <= 7; ++k) expectTappable(closeup(kPanel, "p" + std::to_string(k)));
  pressPanel({1, 2, 3, 4, 5, 6, 7});
  expectTappable(closeup(kPanel, "pt1"));
}

// Three presses are followed closely, then the fourth up to the opening. The answer is tested only
// when the hand has returned, and the watch opens a set delay after that, with input on in
// between.
TEST_F(L3ButtonPuzzles, EachWatchPressSwingsTheHandWithInputOffAndTheRightFourOpenIt) {
  V::bruss1_hitted = true;
  toButtons();
  EXPECT_FALSE(backShown(2)) << "the buttons hide the wrapper's back button";
  DisplayObject* hand = find(closeup(kWatch, "watch"));
  const double rest = hand->rotation;
  const int presses[] = {7, 5, 3};
  for (int k : presses) {
    ASSERT_TRUE(click(closeup(kWatch, "m" + std::to_string(k))));
    EXPECT_FALSE(inputOn());
    // At 200 ms the hand stands fully out; the 250 ms that follow bring the total to the 450 of
    // kSwingMs, by when it is back and input is on.
    advanceMs(200);
    EXPECT_NEAR(hand->rotation, rest + Watch::kSwingDegrees, 1e-9) << "out";
    EXPECT_FALSE(inputOn());
    advanceMs(250);
    EXPECT_NEAR(hand->rotation, rest, 1e-9) << "and back";
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(clip(closeup(kWatch, "m" + std::to_string(k)))->currentFrame(), 1) << "a button keeps its frame";
  }
  EXPECT_FALSE(V::puzzlesolved2);
  ASSERT_TRUE(click(closeup(kWatch, "m9")));
  EXPECT_FALSE(V::puzzlesolved2) << "the test runs when the hand is back";
  while (!inputOn()) advanceMs(5);
  // The solving moment is found in steps of 5 ms, so that the delay can be measured from it rather
  // than from the click.
  const Clock::Ms solvedAt = now();
  EXPECT_TRUE(V::puzzlesolved2);
  EXPECT_FALSE(live(4, 1)) << "hub 4's plate is finished";
  EXPECT_TRUE(backShown(2));
  EXPECT_TRUE(inputOn()) << "through the wait";
  // The tap lands, as input is on during the wait, but the entry must stay at its four presses.
  ASSERT_TRUE(click(closeup(kWatch, "m1")));
  EXPECT_EQ(watch()->entered(), "m7m5m3m9") << "the buttons no longer react";
  EXPECT_EQ(frame(kWatch), watchLabelled(Watch::kButtonsLabel));
  while (frame(kWatch) == watchLabelled(Watch::kButtonsLabel) && now() < solvedAt + 1000) advanceMs(5);
  // The loop above gives up after 1000 ms, so a watch that never opens fails here instead of
  // hanging the test.
  EXPECT_GE(now(), solvedAt + Watch::kOpeningDelayMs);
  // At least, not equal: the opening may already have run on by a frame when the loop notices it.
  EXPECT_GE(frame(kWatch), watchLabelled(Watch::kOpeningLabel));
  advanceFrames(3);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(clip(closeup(kWatch))->currentLabel(), "end");
  EXPECT_TRUE(reachable(closeup(kWatch, "pt1")));
  EXPECT_TRUE(live(2, kWatch)) << "until the piece is taken";
}

// Three attempts on one watch: right presses without the brush, a wrong press before the right
// ones, and finally a proper one. Only going back to the cover starts the entry afresh.
TEST_F(L3ButtonPuzzles, AWatchVisitIsSpoiledByAWrongPressOrAMissingBrushUntilTheCoverIsOpenedAgain) {
  toButtons();
  pressWatch({7, 5, 3, 9});
  EXPECT_FALSE(V::puzzlesolved2) << "the plate is not yet cleared";
  // Setting the flag now does not rescue the presses already made, because the answer was tested
  // when the fourth swing ended.
  V::bruss1_hitted = true;
  ASSERT_TRUE(click(closeup(kWatch, "Down_btn")));
  EXPECT_EQ(frame(kWatch), watchLabelled(Watch::kCoverLabel));
  EXPECT_TRUE(backShown(2));
  ASSERT_TRUE(click(closeup(kWatch, "mc")));
  EXPECT_EQ(watch()->entered(), "") << "a new attempt";
  // The first four presses are 1, 7, 5, 3, so the attempt is lost although 7, 5, 3, 9 follow one
  // another in it.
  pressWatch({1, 7, 5, 3, 9});
  EXPECT_FALSE(V::puzzlesolved2) << "the answer must be the first four presses";
  ASSERT_TRUE(click(closeup(kWatch, "Down_btn")));
  ASSERT_TRUE(click(closeup(kWatch, "mc")));
  pressWatch({7, 5, 3, 9});
  EXPECT_TRUE(V::puzzlesolved2);
}

// The wait before the opening goes with the close-up: the wrapper's back
// button is live meanwhile.
TEST_F(L3ButtonPuzzles, TheWatchsWaitNeitherTouchesAClosedCloseupNorLeavesInputOff) {
  V::bruss1_hitted = true;
  toButtons();
  pressWatch({7, 5, 3, 9});
  ASSERT_TRUE(V::puzzlesolved2);
  ASSERT_TRUE(closeZoom(2));
  // Waits past the moment the opening was due, so a timer that outlived the close-up would show
  // itself here.
  advanceMs(Watch::kOpeningDelayMs + 200);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(zoomFrame(2, kWatch), 1);
  ASSERT_TRUE(open(2, kWatch));
  EXPECT_EQ(clip(closeup(kWatch))->currentLabel(), "end") << "solved: straight to its open look";
  EXPECT_TRUE(inputOn());

  // Its own back button during the wait: the cover jumps to "end", then the
  // opening plays out.
  V::puzzlesolved2 = false;
  // The close-up is closed and opened again after the flag is cleared, so that it starts on its
  // cover and can be solved a second time.
  ASSERT_TRUE(closeZoom(2));
  toButtons();
  pressWatch({7, 5, 3, 9});
  // Once solved, this button no longer leads back to the cover. The delayed opening is still
  // pending and must also finish on the \"end\" look.
  ASSERT_TRUE(click(closeup(kWatch, "Down_btn")));
  EXPECT_EQ(clip(closeup(kWatch))->currentLabel(), "end");
  advanceMs(Watch::kOpeningDelayMs + 200);
  EXPECT_EQ(clip(closeup(kWatch))->currentLabel(), "end");
  EXPECT_TRUE(inputOn());
}

// The same take is run with no piece and with one piece in the bar. The first must add a slot and
// show 1, the second must use the slot already there and show 2.
TEST_F(L3ButtonPuzzles, TheWatchsPieceIsACountedTakeAndRetiresTheSpot) {
  struct Case {
    int held;  // pieces of item 20 already in the bar
    const char* count;
  };
  for (const Case c : {Case{0, "1"}, Case{1, "2"}}) {
    SCOPED_TRACE(c.held);
    // Puts the spot back as it was before solving. Spot 5 has to be listed again because taking
    // the piece removes it, and the scene is entered anew to show that.
    V::puzzlesolved2 = false;
    V::pees1_taken = false;
    V::MArr2 = {std::string(), std::int64_t{2}, std::int64_t{3}, std::int64_t{4}, std::int64_t{5}};
    reenter();
    if (c.held) {
      // The number of pieces is kept apart from the slot in the bar, so both are set to stand for
      // a piece taken earlier.
      V::peesCount = c.held;
      give(20);
    }
    const int slots = HeldList(V::array).size();
    solveWatch();
    const std::string pt1 = closeup(kWatch, "pt1");
    // Noted before the press, since the piece is hidden by it. The marker called1 must then stand
    // exactly where the piece was.
    const Point at = find(pt1)->localToGlobal(Point{0, 0});
    ASSERT_TRUE(press(pt1));
    EXPECT_TRUE(V::pees1_taken);
    EXPECT_FALSE(find(pt1)->visible);
    EXPECT_FALSE(live(2, kWatch));
    const DisplayObject* marker = find("red.level.called1");
    EXPECT_EQ((Point{marker->x, marker->y}), at);
    advanceMs(kTakeMs);
    EXPECT_EQ(V::peesCount, c.held + 1);
    EXPECT_EQ(pieceCount(), c.count);
    EXPECT_EQ(HeldList(V::array).size(), c.held ? slots : slots + 1) << "a second piece adds no slot";
    ASSERT_TRUE(closeZoom(2));
    EXPECT_EQ(clip(hotspot(2, kWatch))->currentFrame(), 2) << "off for good";
    // Back to an empty bar for the next case.
    V::peesCount = 0;
    level()->inventory().BtextFun();
  }
}

// Saves twice, once with the piece still in the watch and once after it is taken. The watch looks
// open both times, so only the piece's own visibility tells the two apart.
TEST_F(L3ButtonPuzzles, TheWatchsViewShowsItOpenWithThePieceUntilTakenAlsoAfterAResume) {
  EXPECT_EQ(clip(view(kWatch))->currentFrame(), 1);
  solveWatch();
  ASSERT_TRUE(closeZoom(2));
  EXPECT_EQ(clip(view(kWatch))->currentLabel(), "end");
  EXPECT_TRUE(find(view(kWatch, "pt1"))->visible);
  saveAndResume();
  EXPECT_EQ(clip(view(kWatch))->currentLabel(), "end");
  ASSERT_TRUE(open(2, kWatch));
  EXPECT_EQ(clip(closeup(kWatch))->currentLabel(), "end");
  ASSERT_TRUE(press(closeup(kWatch, "pt1")));
  advanceMs(kTakeMs);
  ASSERT_TRUE(closeZoom(2));
  EXPECT_FALSE(find(view(kWatch, "pt1"))->visible);
  saveAndResume();
  EXPECT_EQ(clip(view(kWatch))->currentLabel(), "end");
  EXPECT_FALSE(find(view(kWatch, "pt1"))->visible);
}

TEST_F(L3ButtonPuzzles, ThePanelsCoverOpensOnlyOnceTheRemoteIsInItsSlot) {
  ASSERT_TRUE(open(2, kPanel));
  // The tap does land on the cover; without the remote it simply changes nothing.
  EXPECT_TRUE(click(closeup(kPanel, "mc")));
  EXPECT_EQ(frame(kPanel), 1);
  EXPECT_FALSE(V::open23);
  ASSERT_TRUE(closeZoom(2));
  // Set between two visits, as the remote's slot is a spot in another hub.
  V::remote_hitted = true;
  ASSERT_TRUE(open(2, kPanel));
  ASSERT_TRUE(click(closeup(kPanel, "mc")));
  EXPECT_TRUE(V::open23);
  EXPECT_EQ(frame(kPanel), 2);
  EXPECT_TRUE(backShown(2)) << "this close-up keeps the wrapper's back button";
}

// All seven buttons end up down in every case, so the looks alone do not tell a right order from a
// wrong one; only the key does. Opening the panel again raises the buttons for the next case.
TEST_F(L3ButtonPuzzles, ThePanelFreesTheKeyOnlyAfterButtonsOneToSevenInOrder) {
  struct Case {
    std::vector<int> presses;
    bool freed;
  };
  const Case cases[] = {
      {{1, 2, 3, 4, 5, 6, 7}, true},
      {{1, 1, 2, 2, 3, 4, 5, 6, 7}, true},  // a button goes down and counts once
      {{2, 1, 3, 4, 5, 6, 7}, false},
      {{1, 2, 3, 4, 5, 7, 6}, false},
  };
  V::open23 = true;
  for (const Case& c : cases) {
    ASSERT_TRUE(open(2, kPanel));
    ASSERT_EQ(frame(kPanel), 2) << "open: straight to the buttons";
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(clip(closeup(kPanel, "p" + std::to_string(k)))->currentFrame(), 1);
    EXPECT_FALSE(reachable(closeup(kPanel, "pt1")));
    // The braces build a vector from the two iterators, that is every press but the last. The key
    // must not be free before that last one.
    pressPanel({c.presses.begin(), c.presses.end() - 1});
    EXPECT_FALSE(reachable(closeup(kPanel, "pt1")));
    pressPanel({c.presses.back()});
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(clip(closeup(kPanel, "p" + std::to_string(k)))->currentFrame(), 2);
    EXPECT_EQ(reachable(closeup(kPanel, "pt1")), c.freed);
    ASSERT_TRUE(closeZoom(2));
  }
}

// Taking the key finishes two spots in different hubs: this panel and the remote's slot, spot 4 of
// hub 1. The view goes from closed to frame 3 once the cover is open, and to \"end\" once the key
// is gone.
TEST_F(L3ButtonPuzzles, TheFinalKeyRetiresTheRemoteSlotAndThePanelAndTheViewFollows) {
  V::remote_hitted = true;
  ASSERT_TRUE(open(2, kPanel));
  ASSERT_TRUE(click(closeup(kPanel, "mc")));
  ASSERT_TRUE(closeZoom(2));
  EXPECT_EQ(clip(view(kPanel))->currentFrame(), 3) << "open";
  // The first resume comes between opening the cover and pressing the buttons, to show that the
  // open cover is saved on its own.
  saveAndResume();
  EXPECT_EQ(clip(view(kPanel))->currentFrame(), 3);
  ASSERT_TRUE(open(2, kPanel));
  EXPECT_EQ(frame(kPanel), 2) << "a resumed game skips the cover";
  pressPanel({1, 2, 3, 4, 5, 6, 7});
  ASSERT_TRUE(press(closeup(kPanel, "pt1")));
  EXPECT_TRUE(V::finalkey_taken);
  EXPECT_FALSE(find(closeup(kPanel, "pt1"))->visible);
  EXPECT_FALSE(live(1, 4)) << "the remote slot is finished";
  EXPECT_FALSE(live(2, kPanel));
  EXPECT_TRUE(backShown(2));
  advanceMs(kTakeMs);
  EXPECT_TRUE(holds(45));
  ASSERT_TRUE(closeZoom(2));
  EXPECT_EQ(clip(view(kPanel))->currentLabel(), "end");
  EXPECT_EQ(clip(hotspot(2, kPanel))->currentFrame(), 2);
  saveAndResume();
  EXPECT_EQ(clip(view(kPanel))->currentLabel(), "end");
  // Hub 1 is visited after the second resume, so the retired slot there is shown from the saved
  // game and not from the running one.
  walkTo(1);
  EXPECT_EQ(clip(hotspot(1, 4))->currentFrame(), 2);
}

}  // namespace
}  // namespace vel::test
