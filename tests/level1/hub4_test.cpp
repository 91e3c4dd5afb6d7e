// Hub 4: its spots, the cutter box, the blade target, the knife and coffee,
// the covered light and the views, played.
#include <gtest/gtest.h>

#include <vector>

#include "hub4_driver.h"

namespace vel::test {
namespace {

using V = MyVar1;
using H = Hub4Driver;

// All five spots are visited in one game, so each pass also relies on the one before having closed
// its spot cleanly.
TEST(Hub4, EachSpotOpensOnItsFirstStageAndTheBackButtonClosesIt) {
  H game;
  game.play();
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(tappable(game, H::spot(k)));
    ASSERT_TRUE(game.open(k));
    // Two clips are involved: the spot in the scene goes to frame 2 while it is open, and the
    // close-up has its own timeline, which starts on frame 1 because no flag is set yet.
    EXPECT_EQ(game.frameOf(H::spot(k)), 2);
    EXPECT_EQ(game.frameOf(H::zoom(k)), 1);
    EXPECT_EQ(V::TopCount, k);
    EXPECT_TRUE(tappable(game, H::back()));
    ASSERT_TRUE(game.closeZoom());
    EXPECT_EQ(game.frameOf(H::spot(k)), 1);
    EXPECT_EQ(V::TopCount, 0);
    EXPECT_TRUE(game.arrowsShown());
  }
}

TEST(Hub4, ASpotIsInertOnceItsPrizeIsTaken) {
  // Entry k - 1 belongs to spot k, so the order must follow the Spot enum: wood for kBlade (1),
  // coffee for kKnife (2), down to light for kLight (5).
  bool* const prizes[] = {&V::wood_taken, &V::coffee_taken, &V::cutter_taken, &V::nut_taken, &V::light_taken};
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    // The check on the other four spots needs the prize flags of earlier passes back at false,
    // hence a new game for each spot. The flag is set only after play().
    H game;
    game.play();
    *prizes[k - 1] = true;
    // Writing the flag alone changes nothing on the stage. The scene has to be entered again for
    // the spot to pick it up.
    game.leaveAndComeBack();
    EXPECT_FALSE(game.clip(H::spot(k))->buttonMode);
    // The result of the click is ignored on purpose: what counts is that TopCount still says no
    // spot is open.
    game.click(H::spot(k));
    game.advanceFrames(2);
    EXPECT_EQ(V::TopCount, 0);
    for (int j = 1; j <= 5; ++j) {
      if (j != k) { EXPECT_TRUE(game.clip(H::spot(j))->buttonMode) << j; }
    }
  }
}

TEST(Hub4, TheCutterBoxOpensWithATapAndGivesTheCutter) {
  H game;
  game.play();
  ASSERT_TRUE(game.open(H::kCutter));
  EXPECT_EQ(game.find(H::in(H::kCutter, "lock"))->alpha, 0);
  EXPECT_EQ(game.find(H::in(H::kCutter, "ff"))->alpha, 0);
  EXPECT_TRUE(tappable(game, H::in(H::kCutter, "cc")));
  // The flag is set by the tap itself, while the close-up reaches frame 2 only with the fade. 400
  // ms is enough for the fade to end and input to return.
  ASSERT_TRUE(game.click(H::in(H::kCutter, "cc")));
  EXPECT_TRUE(V::boxclick);
  EXPECT_FALSE(game.inputOn()) << "input off during the fade";
  game.advanceMs(400);
  EXPECT_TRUE(game.inputOn());
  EXPECT_EQ(game.frameOf(H::zoom(H::kCutter)), 2);
  EXPECT_EQ(game.find(H::in(H::kCutter, "ff"))->alpha, 1);
  EXPECT_TRUE(tappable(game, H::in(H::kCutter, "cutter")));
  ASSERT_TRUE(game.press(H::in(H::kCutter, "cutter")));
  game.advanceMs(H::kTakeMs);
  EXPECT_TRUE(V::cutter_taken);
  // Comparing the whole array also proves that nothing else entered the bar.
  EXPECT_EQ(game.level()->array, std::vector<int>{15});
  ASSERT_TRUE(game.closeZoom());
  EXPECT_EQ(game.frameOf(H::spot(H::kCutter)), 3);
  EXPECT_FALSE(game.find(H::spot(H::kCutter) + ".cutter")->visible);
  EXPECT_FALSE(game.clip(H::spot(H::kCutter))->buttonMode);
}

// The item stages: the control does nothing without its item or with another,
// and with it plays its stretch to the next stage with input off meanwhile.
struct ItemStage {
  const char* what;
  int spot;
  std::vector<bool*> before;  // flags of earlier stages
  const char* control;
  int item;
  // Set as soon as the right item is used, before the stretch has played.
  bool* flag;
  int stretchLast;  // the frame that turns input on again
  int next;
};

// The last two numbers of a row are consecutive frames: the blade's stretch gives input back on 9
// and stops on 10. The two sack rows form a chain, as the knives stop on frame 7, and that is
// where the close-up opens for the mug once knife2_hit is set.
const ItemStage kItemStages[] = {
    {"the axe blade on the log", H::kBlade, {}, "w1", 42, &V::axeblade_hit, 9, 10},
    {"the knives on the sack", H::kKnife, {}, "w1", 12, &V::knife2_hit, 6, 7},
    {"the mug on the beans", H::kKnife, {&V::knife2_hit}, "ii", 9, &V::coffees_hit, 12, 13},
};

TEST(Hub4, AnItemStageMovesOnOnlyWithItsItemSelected) {
  for (const ItemStage& s : kItemStages) {
    SCOPED_TRACE(s.what);
    H game;
    game.play();
    // These must be set before the spot opens, because the opening chooses the stage. For the mug,
    // knife2_hit makes the close-up open on frame 7 instead of 1.
    for (bool* f : s.before) *f = true;
    game.give(s.item);
    game.give(3);  // another item
    ASSERT_TRUE(game.open(s.spot));
    // Read from the game rather than the table, so that the check below means "has not moved"
    // whatever stage the row starts on.
    const int stage = game.frameOf(H::zoom(s.spot));
    const std::string control = H::in(s.spot, s.control);
    EXPECT_TRUE(tappable(game, control));
    // The click does reach the control and so returns true. With nothing selected it must simply
    // have no effect.
    ASSERT_TRUE(game.click(control));
    ASSERT_TRUE(game.select(3));
    ASSERT_TRUE(game.click(control));
    // Time for a stretch started by mistake to show itself before the frame is compared.
    game.advanceMs(500);
    EXPECT_FALSE(*s.flag);
    EXPECT_EQ(game.frameOf(H::zoom(s.spot)), stage);
    EXPECT_EQ(game.clip(H::icon(3))->currentFrame(), 2) << "the wrong item stays selected";

    ASSERT_TRUE(game.select(s.item));
    ASSERT_TRUE(game.click(control));
    EXPECT_TRUE(*s.flag);
    EXPECT_FALSE(game.inputOn());
    // Steps frame by frame to catch the exact frame on which input returns. The guard ends the
    // loop after 30 frames, so a clip that stalls fails the next check instead of hanging the
    // test.
    for (int guard = 0; guard < 30 && game.frameOf(H::zoom(s.spot)) < s.stretchLast; ++guard) game.advanceFrames(1);
    EXPECT_EQ(game.frameOf(H::zoom(s.spot)), s.stretchLast);
    EXPECT_TRUE(game.inputOn()) << "on again on the stretch's last frame";
    game.advanceMs(500);
    EXPECT_EQ(game.frameOf(H::zoom(s.spot)), s.next);
    EXPECT_FALSE(game.clip(H::zoom(s.spot))->playing());
  }
}

// Knives and axe blade are wanted at a place in another scene too: the first
// use keeps them, deselected and faded out until the stretch ends.
TEST(Hub4, ATwoUseItemStaysUntilItsOtherUseIsDone) {
  struct Case {
    const char* what;
    int spot;
    int item;
    // Flag of the use in the other scene. It decides whether this use is the last one and so
    // whether the item leaves the bar.
    bool* otherUse;
    bool otherDone;
  };
  const Case cases[] = {
      {"knives, first use", H::kKnife, 12, &V::knife1_hit, false},
      {"knives, last use", H::kKnife, 12, &V::knife1_hit, true},
      {"axe blade, first use", H::kBlade, 42, &V::axeblade1_hit, false},
      {"axe blade, last use", H::kBlade, 42, &V::axeblade1_hit, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    H game;
    game.play();
    *c.otherUse = c.otherDone;
    game.give(c.item);
    ASSERT_TRUE(game.open(c.spot));
    ASSERT_TRUE(game.select(c.item));
    ASSERT_TRUE(game.click(H::in(c.spot, "w1")));
    // With knife1_hit false the knives stay in the bar after the sack is cut; with it true this is
    // their last use and they are gone at once.
    EXPECT_EQ(game.holds(c.item), !c.otherDone);
    if (!c.otherDone) {
      EXPECT_EQ(game.clip(H::icon(c.item))->currentFrame(), 1) << "deselected";
      EXPECT_EQ(game.find(H::icon(c.item))->alpha, 0) << "faded out while the stretch plays";
    }
    // Longer than the stretch, at whose end the kept icon must be visible again.
    game.advanceMs(600);
    if (!c.otherDone) { EXPECT_EQ(game.find(H::icon(c.item))->alpha, 1); }
  }
}

TEST(Hub4, ThePrizesOfTheLogAndTheSackAreTakenWithOnePress) {
  struct Case {
    int spot;
    std::vector<bool*> flags;
    const char* pickup;
    int item;
    bool* taken;
  };
  // The log needs one flag to reach its prize. The sack needs both, since the coffee comes only
  // after the cut and the scoop.
  const Case cases[] = {
      {H::kBlade, {&V::axeblade_hit}, "wood", 40, &V::wood_taken},
      {H::kKnife, {&V::knife2_hit, &V::coffees_hit}, "coffee", 29, &V::coffee_taken},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pickup);
    H game;
    game.play();
    for (bool* f : c.flags) *f = true;
    ASSERT_TRUE(game.open(c.spot));
    EXPECT_TRUE(game.inputOn()) << "a finished stage opens without its stretch";
    EXPECT_TRUE(tappable(game, H::in(c.spot, c.pickup)));
    ASSERT_TRUE(game.press(H::in(c.spot, c.pickup)));
    game.advanceMs(H::kTakeMs);
    EXPECT_TRUE(*c.taken);
    EXPECT_EQ(game.level()->array, std::vector<int>{c.item});
    ASSERT_TRUE(game.closeZoom());
    EXPECT_FALSE(game.clip(H::spot(c.spot))->buttonMode);
  }
}

// What the knife and coffee spot shows in the scene and where it opens, by its flags.
TEST(Hub4, TheSackFollowsItsFlags) {
  struct Case {
    const char* state;
    bool knife, coffees;
    int viewFrame;
    bool coffeeCopy;
    int opensOn;
  };
  // The opening frames 7 and 13 are the frames on which the knives' and the mug's stretches stop
  // in kItemStages. The view has just one changed frame, 3, for both later states, and only the
  // coffee copy tells them apart.
  const Case cases[] = {
      {"untouched", false, false, 1, false, 1},
      {"cut, beans not scooped", true, false, 3, false, 7},
      {"beans scooped", true, true, 3, true, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    H game;
    game.play();
    V::knife2_hit = c.knife;
    V::coffees_hit = c.coffees;
    game.leaveAndComeBack();
    EXPECT_EQ(game.frameOf(H::spot(H::kKnife)), c.viewFrame);
    // The copy is looked up only when the view is on frame 3.
    if (c.viewFrame == 3) { EXPECT_EQ(game.find(H::spot(H::kKnife) + ".coffee")->visible, c.coffeeCopy); }
    ASSERT_TRUE(game.open(H::kKnife));
    EXPECT_EQ(game.frameOf(H::zoom(H::kKnife)), c.opensOn);
  }
}

TEST(Hub4, TheViewsShowTheFinishedLookAndHideTakenPrizes) {
  struct Case {
    int spot;
    bool* done;
    const char* copy;
    bool* taken;
  };
  // The sack is left out because its look depends on two flags and is tested above.
  const Case cases[] = {
      {H::kBlade, &V::axeblade_hit, "wood", &V::wood_taken},
      {H::kCutter, &V::boxclick, "cutter", &V::cutter_taken},
      {H::kDials, &V::done5, "nut", &V::nut_taken},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.copy);
    H game;
    game.play();
    EXPECT_EQ(game.frameOf(H::spot(c.spot)), 1);
    *c.done = true;
    game.leaveAndComeBack();
    EXPECT_EQ(game.frameOf(H::spot(c.spot)), 3);
    EXPECT_TRUE(game.find(H::spot(c.spot) + "." + c.copy)->visible);
    *c.taken = true;
    // A second visit is needed, as the copy's visibility follows the taken flag when the scene is
    // entered.
    game.leaveAndComeBack();
    EXPECT_FALSE(game.find(H::spot(c.spot) + "." + c.copy)->visible);
  }
}

// The covered light: fourteen covers, the light beneath covers 4 and 11.
class CoveredLight : public ::testing::Test {
 protected:
  // A fatal failure here makes googletest skip the test body, so the tests can take the open
  // close-up for granted.
  void SetUp() override {
    game.play();
    ASSERT_TRUE(game.open(H::kLight));
  }
  static std::string cover(int k) { return H::in(H::kLight, "d" + std::to_string(k)); }
  static std::string light() { return H::in(H::kLight, "holder.light"); }
  // Returns void because the ASSERT macros require it. A failed ASSERT leaves only this helper,
  // not the test that called it.
  void fade(int k) {
    ASSERT_TRUE(game.click(cover(k)));
    EXPECT_FALSE(game.inputOn()) << "input off during the fade";
    game.advanceMs(400);
    EXPECT_TRUE(game.inputOn());
    EXPECT_FALSE(game.find(cover(k))->visible);
  }
  // Each TEST_F gets its own fixture object and with it a new game with all covers in place.
  H game;
};

// The covers go one after another in the same close-up, so this also shows that input is usable
// again after each fade.
TEST_F(CoveredLight, EveryCoverFadesAwayOnATap) {
  for (int k = 1; k <= 14; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(tappable(game, cover(k)));
    fade(k);
  }
}

// Removing cover 4 is enough, although cover 11 is still in place: the light only needs one
// uncovered part to be pressed.
TEST_F(CoveredLight, TheLightCanBePressedOnlyWhereNoCoverLiesOverIt) {
  EXPECT_FALSE(game.reachable(light()));
  fade(1);
  EXPECT_FALSE(game.reachable(light())) << "cover 1 lies elsewhere";
  fade(4);
  EXPECT_TRUE(game.reachable(light()));
  ASSERT_TRUE(game.press(light()));
  game.advanceMs(H::kTakeMs);
  EXPECT_TRUE(V::light_taken);
  EXPECT_EQ(game.level()->array, std::vector<int>{43});
  ASSERT_TRUE(game.closeZoom());
  EXPECT_FALSE(game.clip(H::spot(H::kLight))->buttonMode);
}

// No flag remembers the covers, so closing the spot forgets them. Both visible and alpha are
// checked because a faded cover must be restored in full.
TEST_F(CoveredLight, ANewVisitShowsEveryCoverAgain) {
  fade(4);
  fade(11);
  ASSERT_TRUE(game.closeZoom());
  ASSERT_TRUE(game.open(H::kLight));
  for (int k = 1; k <= 14; ++k) {
    EXPECT_TRUE(game.find(cover(k))->visible) << k;
    EXPECT_EQ(game.find(cover(k))->alpha, 1) << k;
  }
  EXPECT_FALSE(game.reachable(light()));
}

TEST_F(CoveredLight, OnceTheLightIsTakenACoverTapOnlyDropsTheHandCursors) {
  fade(4);
  ASSERT_TRUE(game.press(light()));
  game.advanceMs(H::kTakeMs);
  game.leaveAndComeBackWithSpotOpen();  // as a resume with the spot recorded open
  ASSERT_EQ(game.frameOf(H::spot(H::kLight)), 2);
  // Cover 4 was faded before the light was taken and is back after the resume, whereas the light
  // stays hidden because its flag is kept.
  EXPECT_TRUE(game.find(cover(4))->visible);
  EXPECT_FALSE(game.find(light())->visible);
  // Input staying on shows that no fade has begun, and alpha is still 1 after the time a fade
  // would take. The one tap on cover 7 removes the hand cursor from all fourteen covers, not just
  // its own.
  ASSERT_TRUE(game.click(cover(7)));
  EXPECT_TRUE(game.inputOn());
  game.advanceMs(400);
  for (int k = 1; k <= 14; ++k) {
    EXPECT_FALSE(game.find(cover(k))->buttonMode) << k;
    EXPECT_EQ(game.find(cover(k))->alpha, 1) << k;
  }
}

}  // namespace
}  // namespace vel::test
