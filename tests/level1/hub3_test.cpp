// Hub 3 played: its six spots, the three items lying in the scene, and the
// close-ups of the broom cupboard, the sink's two stages, the trunk and the
// powder box.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "hub3_driver.h"

namespace vel::test {
namespace {

using V = MyVar1;
using G = Hub3Driver;

// Spots 1 and 4 get no name, as they are covered only by the tests that run over spot numbers.
constexpr int kBroom = 2, kSink = 3, kTrunk = 5, kPowder = 6;
constexpr int kDecoy = 9;  // an item no close-up of this scene wants
constexpr Clock::Ms kStepMs = 1200;  // more than the longest fade or played stretch here

// Asks for exactly one copy, so an item that landed in the bar twice counts as a failure too.
bool held(G& game, int item) { return std::ranges::count(game.level()->array, item) == 1; }

// One step of a close-up as a player takes it: a tap on `part`, with `item`
// selected (0: none needed), sets `flag` and shows `next` once it has played.
struct Step {
  const char* part;
  int item;
  bool* flag;
  int next;
  // Whether input is expected to be off right after the step. The powder box plays its steps with
  // input on and passes false.
  bool blocksInput = true;
  // Must differ from `item`. Where one target serves two stages, the earlier stage's item goes
  // here, to show that the target has changed what it answers to.
  int wrong = kDecoy;  // an item that must not work here
};

// Plays the steps on the close-up at `closeup`; before each item use, a tap
// with nothing selected and one with the wrong item must change nothing.
void walk(G& game, const std::string& closeup, const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    SCOPED_TRACE(s.part);
    const std::string part = closeup + "." + s.part;
    const int frame = game.frameOf(closeup);
    if (s.item > 0) {
      game.level()->prev();
      // The tap without a selection has to come before the wrong item is selected, as that one
      // stays selected afterwards.
      EXPECT_TRUE(game.click(part));
      // The decoy stays in the bar from step to step, and a second copy would break held(). An
      // item that an earlier step used up, such as 28 on the powder box, is handed out again here.
      if (!held(game, s.wrong)) game.give(s.wrong);
      ASSERT_TRUE(game.select(s.wrong));
      EXPECT_TRUE(game.click(part));
      // One check covers both taps, since either of them would have raised the flag.
      EXPECT_FALSE(*s.flag) << "the wrong item or none does nothing";
      EXPECT_EQ(game.frameOf(closeup), frame);
      EXPECT_EQ(game.clip(G::icon(s.wrong))->currentFrame(), 2) << "the wrong item stays selected";
      ASSERT_TRUE(game.use(s.item, part));
      // Holds only for an item with no use left elsewhere. A caller that walks through a shared
      // one must first raise the flag of its other use, as the sink test does with oil2_hit.
      EXPECT_FALSE(held(game, s.item)) << "used up";
    } else {
      ASSERT_TRUE(game.click(part));
    }
    EXPECT_TRUE(*s.flag);
    // Read right after the tap and before any time passes, because input is on again by the end of
    // the step either way.
    EXPECT_EQ(game.inputOn(), !s.blocksInput);
    game.advanceMs(kStepMs);
    EXPECT_EQ(game.frameOf(closeup), s.next);
    EXPECT_TRUE(game.inputOn());
  }
}

// Checks a pick-up in its two parts: the flag and the hiding on the press itself, the item in the
// bar only after kTakeMs. It returns void for the sake of ASSERT_TRUE, so a failed press does not
// stop the calling test.
void take(G& game, const std::string& pickup, bool* flag, int item) {
  ASSERT_TRUE(game.press(pickup));
  EXPECT_TRUE(*flag);
  EXPECT_FALSE(game.find(pickup)->visible);
  game.advanceMs(G::kTakeMs);
  EXPECT_TRUE(held(game, item));
}

TEST(Hub3, EachSpotOpensOnItsCloseupAndTheBackButtonClosesIt) {
  // One game serves all six spots, so each closing must leave the scene fit for the next opening.
  G game;
  game.play();
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(game.click(G::spot(k)));
    EXPECT_EQ(game.frameOf(G::spot(k)), 1) << "not before the opening delay";
    game.advanceFrames(1);
    EXPECT_EQ(game.frameOf(G::spot(k)), 2);
    EXPECT_TRUE(game.exists(G::zoom(k)));
    EXPECT_EQ(V::TopCount, k);
    EXPECT_FALSE(game.find("red.level.Left_btn")->visible);
    EXPECT_TRUE(game.reachable(G::back()));
    ASSERT_TRUE(game.closeZoom());
    EXPECT_EQ(game.frameOf(G::spot(k)), 1);
    EXPECT_EQ(V::TopCount, 0);
    EXPECT_TRUE(game.arrowsShown());
    EXPECT_TRUE(game.reachable(G::spot(k))) << "wired again";
  }
}

TEST(Hub3, ASpotIsInertOnceItsConditionHolds) {
  struct Case {
    int spot;
    std::vector<bool*> flags;
    // The trunk holds two prizes and is finished only with both, hence its two single-flag cases
    // with false.
    bool finished;
  };
  const Case cases[] = {
      {1, {&V::piece2_taken}, true},
      {2, {&V::blade_taken}, true},
      {3, {&V::buget1_taken}, true},
      {4, {&V::wood1_taken}, true},
      {5, {&V::handle_taken}, false},
      {5, {&V::opener_taken}, false},
      {5, {&V::handle_taken, &V::opener_taken}, true},
      {6, {&V::powder_taken}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "m" << c.spot << " with " << c.flags.size() << " flag(s)");
    G game;
    game.play();
    for (bool* flag : c.flags) *flag = true;
    game.leaveAndComeBack();
    EXPECT_EQ(game.clip(G::spot(c.spot))->buttonMode, !c.finished);
    game.click(G::spot(c.spot));
    game.advanceFrames(2);
    // An unfinished spot has had time to open and stands on frame 2. A finished one must not have
    // left frame 1.
    EXPECT_EQ(game.frameOf(G::spot(c.spot)), c.finished ? 1 : 2);
  }
}

TEST(Hub3, ASpotFinishedAfterItWasWiredDoesNothingOnItsTap) {
  G game;
  game.play();
  // Raised after the scene wired its spots, so the click still reaches a handler, which has to
  // check the flag itself before opening.
  V::powder_taken = true;
  ASSERT_TRUE(game.click(G::spot(kPowder)));
  game.advanceFrames(2);
  EXPECT_EQ(game.frameOf(G::spot(kPowder)), 1);
  EXPECT_EQ(V::TopCount, 0);
}

TEST(Hub3, TheBowlTheShovelAndTheFunnelAreTakenWithOnePressAndStayTaken) {
  struct Case {
    const char* pickup;
    int item;
    bool* flag;
  };
  const Case cases[] = {{"bowl", 22, &V::bowl_taken}, {"shavel", 23, &V::shavel_taken}, {"founal", 21, &V::founal_taken}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pickup);
    G game;
    game.play();
    take(game, G::lying(c.pickup), c.flag, c.item);
    EXPECT_EQ(game.level()->array, std::vector<int>{c.item}) << "only this one";
    game.leaveAndComeBack();
    EXPECT_FALSE(game.find(G::lying(c.pickup))->visible);
    EXPECT_FALSE(game.reachable(G::lying(c.pickup)));
  }
}

TEST(Hub3, ComingBackWithASpotOpenReopensItAtOnceWithThePickupsStillWired) {
  G game;
  game.play();
  ASSERT_TRUE(game.open(kPowder));
  game.leaveAndComeBackWithSpotOpen();
  EXPECT_EQ(game.frameOf(G::spot(kPowder)), 2);
  EXPECT_EQ(V::TopCount, kPowder);
  EXPECT_FALSE(game.find("red.level.Right_btn")->visible);
  EXPECT_TRUE(game.reachable(G::back()));
  // The check is on the listener and not on reachable(), since an open close-up may lie over the
  // pickups. They must be wired on this entry, because closing the spot is no new visit and the
  // bowl is taken right after it.
  for (const char* pickup : {"bowl", "shavel", "founal"}) {
    EXPECT_TRUE(game.find(G::lying(pickup))->hasEventListener(EventType::Press)) << pickup;
  }
  ASSERT_TRUE(game.closeZoom());
  EXPECT_TRUE(game.arrowsShown());
  take(game, G::lying("bowl"), &V::bowl_taken, 22);
}

TEST(Hub3, TopCountReopensEvenAFinishedSpotOnItsLastStage) {
  G game;
  game.play();
  V::broom_hit = V::blade_taken = true;
  // Set by hand to combine an open spot with flags that finish it. Entry goes by TopCount alone,
  // so the spot reopens on frame 10 with the blade gone, and turns inert only on closing.
  V::TopCount = kBroom;
  game.leaveAndComeBackWithSpotOpen();
  EXPECT_EQ(game.frameOf(G::zoom(kBroom)), 10);
  EXPECT_FALSE(game.find(G::in(kBroom, "blade"))->visible);
  ASSERT_TRUE(game.closeZoom());
  EXPECT_FALSE(game.clip(G::spot(kBroom))->buttonMode);
}

TEST(Hub3, AResumeReopensTheOpenSpotOnTheStageItsFlagsGive) {
  struct Case {
    const char* what;
    int spot;
    std::vector<bool*> flags;
    std::string closeup;  // within the zoom; empty for the zoom itself
    int frame;
    std::string prize;  // hidden, since it was taken
    bool inertAfter;
  };
  const Case cases[] = {
      {"the sink's bucket stage", kSink, {&V::spoon1_taken, &V::tap_hit}, "stage", 2, "", false},
      {"the powder box after the coffee", kPowder, {&V::nut_hit, &V::topclick, &V::coffee_hit}, "", 6, "", false},
      {"the trunk with the handle taken", kTrunk, {&V::bowlclick, &V::handle_taken}, "", 15, "handle", false},
      {"the cupboard after the blade", kBroom, {&V::broom_hit, &V::blade_taken}, "", 10, "blade", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    G game;
    game.play();
    ASSERT_TRUE(game.open(c.spot));
    // Raised beside each case's own flags, to see that the resume also hides a loose item that was
    // taken.
    V::bowl_taken = true;
    for (bool* flag : c.flags) *flag = true;
    game.saveAndResume();
    EXPECT_EQ(V::TopCount, c.spot);
    EXPECT_EQ(game.frameOf(G::spot(c.spot)), 2);
    // The sink's stages play inside a holder, so its frame is read from the "stage" clip. For the
    // other spots the zoom itself carries the stages.
    EXPECT_EQ(game.frameOf(c.closeup.empty() ? G::zoom(c.spot) : G::in(c.spot, c.closeup)), c.frame);
    if (!c.prize.empty()) { EXPECT_FALSE(game.find(G::in(c.spot, c.prize))->visible); }
    EXPECT_FALSE(game.find(G::lying("bowl"))->visible);
    ASSERT_TRUE(game.closeZoom());
    EXPECT_EQ(game.clip(G::spot(c.spot))->buttonMode, !c.inertAfter);
  }
}

// Where each close-up opens: on the first stage whose flag is clear, at once.
TEST(Hub3, ACloseupOpensOnItsFirstUnfinishedStage) {
  struct Case {
    int spot;
    std::vector<bool*> flags;
    int frame;  // of the close-up, or of m3's stage within its holder
  };
  // A close-up skips each stage whose flag is set. On the powder box, nut_hit alone gives frame 2,
  // topclick as well gives 3, and coffee_hit as well gives 6. At the sink spoon1_taken picks the
  // second stage, which counts its frames from 1 again, so frame 35 occurs in both.
  const Case cases[] = {
      {kBroom, {&V::broom_hit}, 10},
      {kTrunk, {&V::bowlclick}, 15},
      {kPowder, {&V::nut_hit}, 2},
      {kPowder, {&V::nut_hit, &V::topclick}, 3},
      {kPowder, {&V::nut_hit, &V::topclick, &V::coffee_hit}, 6},
      {kPowder, {&V::nut_hit, &V::topclick, &V::coffee_hit, &V::topclick1}, 7},
      {kPowder, {&V::nut_hit, &V::topclick, &V::coffee_hit, &V::topclick1, &V::lock_hit, &V::plate_hit}, 9},
      {kSink, {&V::spoons_hit}, 2},
      {kSink, {&V::spoons_hit, &V::oil1_hit}, 20},
      {kSink, {&V::spoons_hit, &V::oil1_hit, &V::brush_hit}, 35},
      {kSink, {&V::spoon1_taken}, 1},
      {kSink, {&V::spoon1_taken, &V::tap_hit, &V::tapclick}, 3},
      {kSink, {&V::spoon1_taken, &V::tap_hit, &V::tapclick, &V::buget_hit, &V::soap_hit}, 35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "m" << c.spot << " on frame " << c.frame);
    G game;
    game.play();
    for (bool* flag : c.flags) *flag = true;
    ASSERT_TRUE(game.open(c.spot));
    const std::string closeup = c.spot == kSink ? G::in(kSink, "stage") : G::zoom(c.spot);
    EXPECT_EQ(game.frameOf(closeup), c.frame);
    // The holder's frame tells the two sink stages apart, which the stage's own frame cannot do.
    if (c.spot == kSink) { EXPECT_EQ(game.frameOf(G::zoom(kSink)), V::spoon1_taken ? 2 : 1) << "the holder"; }
    EXPECT_TRUE(game.inputOn()) << "no animation";
  }
}

TEST(Hub3Broom, TheBroomSweepsOutTheBladeAndTakingItFinishesTheSpot) {
  G game;
  game.play();
  ASSERT_TRUE(game.open(kBroom));
  walk(game, G::zoom(kBroom), {{"w1", 27, &V::broom_hit, 10}});
  // The small picture's copy of the blade, a different clip from the one in the close-up, which is
  // the one that can be taken.
  const std::string bladeCopy = G::spot(kBroom) + ".view.blade";
  ASSERT_TRUE(game.closeZoom());
  EXPECT_TRUE(game.find(bladeCopy)->visible) << "the small picture shows the blade swept out";
  // Opened a second time, the cupboard goes straight to frame 10: the broom is used up and must
  // not be asked for again.
  ASSERT_TRUE(game.open(kBroom));
  EXPECT_EQ(game.frameOf(G::zoom(kBroom)), 10);
  take(game, G::in(kBroom, "blade"), &V::blade_taken, 26);
  ASSERT_TRUE(game.closeZoom());
  EXPECT_FALSE(game.find(bladeCopy)->visible);
  EXPECT_FALSE(game.clip(G::spot(kBroom))->buttonMode);
}

TEST(Hub3Broom, TheSmallPictureShowsTheBladeFromTheBroomsUseUntilItIsTaken) {
  struct Case {
    bool broom, blade, shown;
  };
  const Case cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
  G game;
  game.play();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "broom used " << c.broom << ", blade taken " << c.blade);
    // Assigned from the case and not just raised, because all three cases share one game. The new
    // visit then brings the picture up to date.
    V::broom_hit = c.broom;
    V::blade_taken = c.blade;
    game.leaveAndComeBack();
    EXPECT_EQ(game.find(G::spot(kBroom) + ".view.blade")->visible, c.shown);
  }
}

TEST(Hub3Trunk, OneTapOpensItAndTheTwoPrizesAreTakenOnSeparateVisits) {
  G game;
  game.play();
  ASSERT_TRUE(game.open(kTrunk));
  walk(game, G::zoom(kTrunk), {{"cc", 0, &V::bowlclick, 15}});
  // Taking the handle alone must leave the spot openable, so the opener can wait for another
  // visit.
  take(game, G::in(kTrunk, "handle"), &V::handle_taken, 24);
  ASSERT_TRUE(game.closeZoom());
  ASSERT_TRUE(game.open(kTrunk)) << "open until both are taken";
  EXPECT_EQ(game.frameOf(G::zoom(kTrunk)), 15);
  EXPECT_FALSE(game.find(G::in(kTrunk, "handle"))->visible);
  take(game, G::in(kTrunk, "opener"), &V::opener_taken, 25);
  ASSERT_TRUE(game.closeZoom());
  EXPECT_FALSE(game.clip(G::spot(kTrunk))->buttonMode);
}

TEST(Hub3Powder, FourItemsAndTwoLidsOpenTheBoxWithInputOnThroughout) {
  G game;
  game.play();
  ASSERT_TRUE(game.open(kPowder));
  // The frames run 1, 2, 3, 6, 7, 8, 9. The target w1 serves both the first and the fifth step,
  // first for item 28 and then for 30, so the fifth uses 28 as its wrong item.
  walk(game, G::zoom(kPowder),
       {
           {"w1", 28, &V::nut_hit, 2, false},
           {"cc", 0, &V::topclick, 3, false},
           {"w2", 29, &V::coffee_hit, 6, false},
           {"cc1", 0, &V::topclick1, 7, false},
           {"w1", 30, &V::lock_hit, 8, false, 28},  // the bolt's target again: the nut no longer works
           {"w3", 31, &V::plate_hit, 9, false},
       });
  take(game, G::in(kPowder, "powder"), &V::powder_taken, 32);
  ASSERT_TRUE(game.closeZoom());
  EXPECT_FALSE(game.clip(G::spot(kPowder))->buttonMode);
}

TEST(Hub3Sink, TheSpoonStageGivesTheSmallSpoonAndShowsTheBucketStageWithoutClosing) {
  G game;
  game.play();
  V::oil2_hit = true;  // the oil's other use is done: this one takes it
  ASSERT_TRUE(game.open(kSink));
  const std::string stage = G::in(kSink, "stage");
  walk(game, stage,
       {
           {"w1", 3, &V::spoons_hit, 2},
           {"w2", 33, &V::oil1_hit, 20},
           {"w3", 34, &V::brush_hit, 35},
       });
  ASSERT_TRUE(game.press(stage + ".spoon1"));
  EXPECT_TRUE(V::spoon1_taken);
  // Both stages are found under the same path. After the press it leads to the second stage, which
  // starts on frame 1, while the spot stays open on frame 2.
  EXPECT_EQ(game.frameOf(G::zoom(kSink)), 2) << "the holder shows the second stage at once";
  EXPECT_EQ(game.frameOf(stage), 1);
  EXPECT_EQ(game.frameOf(G::spot(kSink)), 2) << "still open";
  game.advanceMs(G::kTakeMs);
  // Item 14 is the spoon that the panel in hub 2 asks for.
  EXPECT_TRUE(held(game, 14));
  EXPECT_TRUE(game.reachable(stage + ".w1"));
}

TEST(Hub3Sink, TheBucketStageGivesTheBucketOfSudsAndEndsWithNothingToTap) {
  G game;
  game.play();
  // Stands in for the whole first stage: with the small spoon taken, the holder opens on its
  // second frame.
  V::spoon1_taken = true;
  ASSERT_TRUE(game.open(kSink));
  const std::string stage = G::in(kSink, "stage");
  // Items 18 and 8 are the tap and the bucket found in hub 2. The bucket is used up in the third
  // step, and walk() gives it out again to show that w2 no longer accepts it.
  walk(game, stage,
       {
           {"w1", 18, &V::tap_hit, 2},
           {"cc", 0, &V::tapclick, 3},
           {"w2", 8, &V::buget_hit, 4},
           {"w2", 35, &V::soap_hit, 35, true, 8},  // the same target answers to the soaps only now
       });
  ASSERT_TRUE(game.press(stage + ".buget1"));
  // The stage moves on to frame 36 with the press, before the item arrives. The item's number
  // below is also 36, but the two have nothing to do with each other.
  EXPECT_EQ(game.frameOf(stage), 36);
  game.advanceMs(G::kTakeMs);
  EXPECT_TRUE(V::buget1_taken);
  EXPECT_TRUE(held(game, 36));
  ASSERT_TRUE(game.closeZoom());
  EXPECT_FALSE(game.clip(G::spot(kSink))->buttonMode);
}

// The oil is wanted here and at the bowl and candle table: the first use keeps
// it, deselected and hidden until its stretch ends; the second takes it.
TEST(Hub3Sink, TheOilStaysInTheBarUntilItsSecondUse) {
  struct Case {
    const char* what;
    bool otherUseDone;
  };
  const Case cases[] = {{"first use", false}, {"second use", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    G game;
    game.play();
    // Skips the first step, so the stage opens on frame 2, where w2 asks for the oil.
    V::spoons_hit = true;
    V::oil2_hit = c.otherUseDone;
    ASSERT_TRUE(game.open(kSink));
    ASSERT_TRUE(game.use(33, G::in(kSink, "stage.w2")));
    EXPECT_TRUE(V::oil1_hit);
    EXPECT_FALSE(game.inputOn());
    // With oil2_hit clear the oil is still wanted elsewhere and must stay in the array. With it
    // set, this use is the last and removes it.
    EXPECT_EQ(held(game, 33), !c.otherUseDone);
    Clip* oil = game.clip(G::icon(33));
    if (!c.otherUseDone) {
      EXPECT_EQ(oil->currentFrame(), 1) << "deselected";
      EXPECT_EQ(oil->alpha, 0);
      // Eight ticks fall well inside the stretch that ends on frame 20, so the icon must still be
      // hidden.
      game.advanceFrames(8);
      EXPECT_EQ(oil->alpha, 0) << "hidden while the stretch plays";
    }
    game.advanceMs(kStepMs);
    EXPECT_EQ(game.frameOf(G::in(kSink, "stage")), 20);
    EXPECT_TRUE(game.inputOn());
    if (!c.otherUseDone) { EXPECT_EQ(oil->alpha, 1) << "shown again, still wanted at the table"; }
  }
}

TEST(Hub3Art, EverySpotPickupAndStageControlCanBeTapped) {
  struct Case {
    int spot;
    std::vector<bool*> flags;  // set on top of the earlier cases'
    std::vector<std::string> parts;
  };
  // The order of the rows matters: flags pile up in one game, and each row adds just what leads to
  // the next stage. By the seventh, spoon1_taken has moved the sink to its second stage, where w1
  // is a new target.
  const Case cases[] = {
      {kBroom, {}, {"w1"}},
      {kBroom, {&V::broom_hit}, {"blade"}},
      {kSink, {}, {"stage.w1"}},
      {kSink, {&V::spoons_hit}, {"stage.w2"}},
      {kSink, {&V::oil1_hit}, {"stage.w3"}},
      {kSink, {&V::brush_hit}, {"stage.spoon1"}},
      {kSink, {&V::spoon1_taken}, {"stage.w1"}},
      {kSink, {&V::tap_hit}, {"stage.cc"}},
      {kSink, {&V::tapclick}, {"stage.w2"}},
      {kSink, {&V::buget_hit, &V::soap_hit}, {"stage.buget1"}},
      {kTrunk, {}, {"cc"}},
      {kTrunk, {&V::bowlclick}, {"handle", "opener"}},
      {kPowder, {}, {"w1"}},
      {kPowder, {&V::nut_hit}, {"cc"}},
      {kPowder, {&V::topclick}, {"w2"}},
      {kPowder, {&V::coffee_hit}, {"cc1"}},
      {kPowder, {&V::topclick1}, {"w1"}},
      {kPowder, {&V::lock_hit}, {"w3"}},
      {kPowder, {&V::plate_hit}, {"powder"}},
  };
  G game;
  game.play();
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(tappable(game, G::spot(k)));
  for (const char* pickup : {"bowl", "shavel", "founal"}) EXPECT_TRUE(tappable(game, G::lying(pickup)));
  for (const Case& c : cases) {
    for (bool* flag : c.flags) *flag = true;
    // Works for every row because no flag that finishes a spot is ever raised here: blade, buget1,
    // handle, opener and powder are all left untaken.
    ASSERT_TRUE(game.open(c.spot));
    EXPECT_TRUE(tappable(game, G::back()));
    for (const std::string& part : c.parts) EXPECT_TRUE(tappable(game, G::in(c.spot, part)));
    // Closing lets the next row open its close-up afresh, which is when the newly raised flags are
    // read.
    ASSERT_TRUE(game.closeZoom());
  }
}

}  // namespace
}  // namespace vel::test
