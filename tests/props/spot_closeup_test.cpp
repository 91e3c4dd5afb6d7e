// The staged close-up: falling through finished stages, taps, item uses, fades and played stretches.
#include "props/spot_closeup.h"

#include <gtest/gtest.h>

#include "props_fixture.h"
#include "runtime/recording_sound.h"

namespace vel::test {
namespace {

// Three stages: a tap that fades (frame 1), a use of item 3 (frame 2) and the prize stage (frame 3).
struct ThreeStages {
  // The order of these members matters: tests fill them by position, so ThreeStages{true} means
  // tapped but not used.
  bool tapped = false, used = false, taken = false;
  // The rows hold pointers to this object's flags, so a test reads progress from the same object
  // that supplied the rows. The last stage has no flag and no move, which makes it the resting
  // place once the other two are finished.
  CloseupStages stages() {
    return {
        {.frame = 1,
         .flag = &tapped,
         .need = Tap{.control = "cc"},
         .move = FadeStep{.layer = "lock", .others = {{"mm", 0.0}}, .next = 2}},
        {.frame = 2, .flag = &used, .need = ItemUse{.control = "w1", .item = 3}, .move = StopOn{3}},
        {.frame = 3, .pickups = {{.name = "prize", .item = 2, .taken = &taken}}},
    };
  }
  // The lock spans all three frames, so it is still there to be checked after the fade has moved
  // on to frame 2. At y 70 it lies below the 60-high parts in the row at y 0 and covers none of
  // them.
  static std::shared_ptr<Timeline> art() {
    return timeline(3, {part("mm", 1, 1, 0), part("lock", 1, 3, 0, 70), part("cc", 1, 1, 100),
                        part("w1", 2, 2, 100), part("prize", 3, 3, 200)});
  }
};

TEST(SpotCloseup, FallsThroughEveryFinishedStageAtOnce) {
  struct Case {
    bool tapped, used;
    int frame;
  };
  // With tapped alone set, stage 1 is passed over and stage 2 holds the close-up on frame 2; with
  // both set it lands on frame 3 without showing the others first.
  for (const Case& c : {Case{false, false, 1}, Case{true, false, 2}, Case{true, true, 3}}) {
    SCOPED_TRACE(c.frame);
    PropFixture f;
    ThreeStages s{c.tapped, c.used};
    auto& closeup = f.add<SpotCloseup>(ThreeStages::art(), s.stages());
    EXPECT_EQ(closeup.currentFrame(), c.frame);
    EXPECT_FALSE(closeup.playing());
    EXPECT_TRUE(f.inputOn()) << "no animation on the way";
    if (c.frame == 1) { EXPECT_EQ(f.find("lock")->alpha, 0) << "the fading-in layer waits transparent"; }
  }
}

TEST(SpotCloseup, AFadeStepBlocksInputForItsTimeThenShowsTheNextStage) {
  PropFixture f;
  ThreeStages s;
  auto& closeup = f.add<SpotCloseup>(ThreeStages::art(), s.stages());
  ASSERT_TRUE(f.click("cc"));
  EXPECT_TRUE(s.tapped);
  EXPECT_FALSE(f.inputOn());
  // Halfway through, the flag is already set but the frame has not changed: the move to frame 2
  // comes with the end of the fade, reached by 400 ms in total.
  f.driver().advanceMs(200);
  EXPECT_EQ(closeup.currentFrame(), 1);
  EXPECT_GT(f.find("lock")->alpha, 0);
  f.driver().advanceMs(200);
  EXPECT_EQ(closeup.currentFrame(), 2);
  EXPECT_EQ(f.find("lock")->alpha, 1);
  EXPECT_TRUE(f.inputOn());
}

TEST(SpotCloseup, AnItemUseNeedsTheRightItemSelected) {
  struct Case {
    const char* selection;
    int give, select;
    bool used;
  };
  // A select of 0 means that nothing is selected. Every case gives exactly one item, so an empty
  // bar afterwards can only mean that this item was used.
  const Case cases[] = {{"none", 3, 0, false}, {"another item", 5, 5, false}, {"the item", 3, 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selection);
    PropFixture f;
    f.give(c.give);
    // Starting with the tap done puts the close-up on frame 2, the only frame that has w1.
    ThreeStages s{true};
    auto& closeup = f.add<SpotCloseup>(ThreeStages::art(), s.stages());
    if (c.select) { ASSERT_TRUE(f.select(c.select)); }
    // The click itself succeeds in all three cases; whether the item was accepted shows in the
    // flag and the frame.
    ASSERT_TRUE(f.click("w1"));
    EXPECT_EQ(s.used, c.used);
    EXPECT_EQ(closeup.currentFrame(), c.used ? 3 : 2);
    EXPECT_EQ(f.held().empty(), c.used) << "a use takes the item away; a wrong tap leaves the bar alone";
    if (c.select && !c.used) { EXPECT_EQ(f.icon(c.select)->currentFrame(), 2) << "still selected"; }
  }
}

// An item wanted at two places: the first use keeps it, deselected and hidden
// in the bar until the step ends; the last takes it away.
TEST(SpotCloseup, AnItemOfSeveralPlacesStaysInTheBarUntilItsLastUse) {
  PropFixture f;
  f.give(12);
  bool here = false, there = false;
  // The flag here appears twice, as the stage's own flag and as one of the item's two places. With
  // there still false after this use, item 12 has to stay.
  CloseupStages stages = {
      {.frame = 1,
       .flag = &here,
       .need = ItemUse{.control = "w1", .item = 12, .places = {&here, &there}},
       .move = FadeStep{.layer = "lock", .next = 2}},
      {.frame = 2},
  };
  auto& closeup = f.add<SpotCloseup>(timeline(2, {part("lock", 1, 2, 0, 70), part("w1", 1, 1, 100)}), stages);
  ASSERT_TRUE(f.select(12));
  ASSERT_TRUE(f.click("w1"));
  EXPECT_TRUE(here);
  EXPECT_EQ(f.held(), std::vector<int>{12});
  EXPECT_EQ(f.icon(12)->currentFrame(), 1) << "deselected";
  EXPECT_EQ(f.icon(12)->alpha, 0);
  f.driver().advanceMs(400);
  EXPECT_EQ(closeup.currentFrame(), 2);
  EXPECT_EQ(f.icon(12)->alpha, 1) << "shown again when the step ends";

  // Both close-ups are added under the name "prop" and paths look parts up by that name, so the
  // first must go before the second is added.
  f.discard();
  // With here already true, setting this flag fills the last of the two places.
  bool& second = there;
  CloseupStages last = {
      {.frame = 1,
       .flag = &second,
       .need = ItemUse{.control = "w1", .item = 12, .places = {&here, &there}},
       .move = StopOn{2}},
      {.frame = 2},
  };
  f.add<SpotCloseup>(timeline(2, {part("w1", 1, 1, 100)}), last);
  ASSERT_TRUE(f.select(12));
  ASSERT_TRUE(f.click("w1"));
  EXPECT_TRUE(f.held().empty()) << "the last place uses it up";
}

TEST(SpotCloseup, ACountedItemFillsItsTwoPlacesThenTheStageMovesOn) {
  PropFixture f;
  MyVar1::IconCount = 0;
  // Two candles (item 5) held behind one icon.
  f.level.level->subtakeInv(5);
  // The count is set by hand: one icon stands for both candles, so the held list shows 5 once
  // however many are left.
  MyVar1::IconCount = 2;
  f.driver().advanceMs(3000);
  // The first two flags belong to the places, the third to the stage, which is finished only when
  // both places are filled.
  bool first = false, second = false, both = false;
  CloseupStages stages = {
      {.frame = 1,
       .flag = &both,
       .need = candlesAt(first, second),
       .move = StopOn{2}},
      {.frame = 2},
  };
  // The stage table names neither d1 nor d2, yet d1 starts hidden and appears when the first place
  // is filled.
  auto& closeup =
      f.add<SpotCloseup>(timeline(2, {part("pp", 1, 1, 0), part("d1", 1, 1, 70), part("d2", 1, 1, 140)}), stages);
  EXPECT_FALSE(f.find("d1")->visible);
  // Dropping the sounds recorded so far lets the check below count exactly one call for the tap.
  f.driver().sound().clearCalls();
  ASSERT_TRUE(f.click("pp"));
  EXPECT_FALSE(first) << "nothing without the item selected";
  ASSERT_EQ(f.driver().sound().calls().size(), 1u) << "the tap still sounds";
  EXPECT_EQ(f.driver().sound().calls()[0].name, "numtext");

  ASSERT_TRUE(f.select(5));
  ASSERT_TRUE(f.click("pp"));
  EXPECT_TRUE(first);
  EXPECT_TRUE(f.find("d1")->visible);
  EXPECT_EQ(MyVar1::IconCount, 1);
  EXPECT_EQ(f.icon(5)->currentFrame(), 1) << "deselected";
  EXPECT_EQ(f.held(), std::vector<int>{5});

  // The item has to be selected again because the first use deselected it.
  ASSERT_TRUE(f.select(5));
  ASSERT_TRUE(f.click("pp"));
  EXPECT_TRUE(second && both);
  EXPECT_TRUE(f.held().empty()) << "count 0: the remover takes the icon away";
  // Flags and bar change on the click, but the frame follows later, unlike the plain item use
  // above, where StopOn shows its frame at once.
  EXPECT_EQ(closeup.currentFrame(), 1);
  f.driver().advanceMs(334);
  EXPECT_EQ(closeup.currentFrame(), 2);
}

TEST(SpotCloseup, APlayedStretchRunsWithInputOffToTheNextStage) {
  PropFixture f;
  bool done = false;
  CloseupStages stages = {
      {.frame = 1, .flag = &done, .need = Tap{.control = "cc"}, .move = Stretch{.from = 2, .next = 5}},
      {.frame = 5},
  };
  auto& closeup = f.add<SpotCloseup>(timeline(5, {part("cc", 1, 1, 0)}), stages);
  ASSERT_TRUE(f.click("cc"));
  EXPECT_EQ(closeup.currentFrame(), 2);
  EXPECT_FALSE(f.inputOn());
  // The stretch plays frames 2, 3 and 4: two steps from 2 reach 4, the frame before the next
  // stage, and one more enters 5.
  f.driver().advanceFrames(2);
  EXPECT_EQ(closeup.currentFrame(), 4);
  EXPECT_TRUE(f.inputOn()) << "the stretch's last frame turns input on";
  f.driver().advanceFrames(1);
  EXPECT_EQ(closeup.currentFrame(), 5);
  f.driver().advanceFrames(3);
  EXPECT_EQ(closeup.currentFrame(), 5) << "the next stage stops";
}

// Frames named by label resolve on the close-up's own timeline: the stretch
// gives input back on the frame before the label of the next stage.
TEST(SpotCloseup, StagesNamedByLabelPlayAndStopAsByNumber) {
  PropFixture f;
  bool done = false;
  CloseupStages stages = {
      {.frame = "shut", .flag = &done, .need = Tap{.control = "cc"}, .move = Stretch{.from = "play", .next = "open"}},
      {.frame = "open"},
  };
  // Six frames leave one beyond the stage on 5, so a close-up that failed to stop there would show
  // frame 6 below.
  std::shared_ptr<Timeline> art = timeline(6, {part("cc", 1, 1, 0)});
  art->labels = {{"shut", 1}, {"play", 2}, {"open", 5}};
  auto& closeup = f.add<SpotCloseup>(art, stages);
  ASSERT_TRUE(f.click("cc"));
  EXPECT_EQ(closeup.currentFrame(), 2);
  f.driver().advanceFrames(2);
  EXPECT_EQ(closeup.currentFrame(), 4);
  EXPECT_TRUE(f.inputOn());
  f.driver().advanceFrames(3);
  EXPECT_EQ(closeup.currentFrame(), 5) << "the stage on \"open\" stops";
}

TEST(SpotCloseup, AStretchMayGiveInputBackBeforeItsEnd) {
  PropFixture f;
  bool done = false;
  // Input is off on frame 2 only and returns on 3, while the playhead runs on towards 6.
  CloseupStages stages = {
      {.frame = 1,
       .flag = &done,
       .need = Tap{.control = "cc"},
       .move = Stretch{.from = 2, .next = 6, .input = InputOffUntil{3}}},
      {.frame = 6},
  };
  auto& closeup = f.add<SpotCloseup>(timeline(6, {part("cc", 1, 1, 0)}), stages);
  ASSERT_TRUE(f.click("cc"));
  EXPECT_FALSE(f.inputOn());
  f.driver().advanceFrames(1);
  EXPECT_EQ(closeup.currentFrame(), 3);
  EXPECT_TRUE(f.inputOn());
  // Three steps lead from 3 to 6; the fourth shows that the close-up stays there.
  f.driver().advanceFrames(4);
  EXPECT_EQ(closeup.currentFrame(), 6);
}

}  // namespace
}  // namespace vel::test
