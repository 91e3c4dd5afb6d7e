// Hub 5 of level 1, played: its spots, the shovel's two patches, the cabinet,
// the knife box, the nook, the candle lock with its counted candles, the axe
// and the passage door to the last scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/stage.h"
#include "display/text_field.h"
#include "engine/inventory/inventory.h"
#include "props/code_lock.h"
#include "support/hub_driver.h"

namespace vel::test {
namespace {

using V = MyVar1;

// Unscoped, so that the values pass directly as the int spot numbers taken by spot(), zoom() and
// in(), and compare with TopCount.
enum Spot { kEarth = 1, kCandles = 2, kWallEarth = 3, kCabinet = 4, kKnives = 5, kNook = 6 };
// Item numbers as they appear in the level's inventory array and as give(), select() and icon()
// take them.
constexpr int kShovel = 23, kKnife = 47, kOpener = 25, kCandle = 5, kClue = 52;

// Level 1 walked to its fifth scene ("f4"), where hub 5 stands.
class Hub5Game : public HubDriver<1, 5> {
 public:
  // Every test therefore starts with the scene already showing. Flags a test sets afterwards reach
  // the scene only through leaveAndComeBack(), a resume or the opening of a spot.
  Hub5Game() { play(); }
  // Without a part this is the path of the door clip itself; door("cc") appends ".cc" to it.
  static std::string door(const std::string& part = "") {
    return kHub + ".door" + (part.empty() ? "" : "." + part);
  }
  // Presses a prize, waits until it has been taken and checks that it arrived in the bar. New
  // items go to the front of the array: giving the shovel and then item 3 yields {3, 23}. A failed
  // press or an empty bar returns false; the prize's own flag is left for the caller to check.
  bool taken(const std::string& path, int item) {
    if (!press(path)) return false;
    advanceMs(kTakeMs);
    return !level()->array.empty() && level()->array.front() == item;
  }
  // The icon's frame tells the selection, 1 for deselected and 2 for selected, and its alpha is 0
  // while a kept item's use is playing.
  Clip* iconOf(int item) { return clip(icon(item)); }
};

TEST(Hub5, EverySpotOpensAfterItsDelayAndClosesWithTheBackButton) {
  Hub5Game game;
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    // Clicks directly instead of calling open(), so that the single frame between tap and opening
    // is part of the test.
    ASSERT_TRUE(game.click(Hub5Game::spot(k)));
    game.advanceFrames(1);
    EXPECT_EQ(game.clip(Hub5Game::spot(k))->currentFrame(), 2);
    EXPECT_EQ(V::TopCount, k);
    EXPECT_TRUE(game.exists(Hub5Game::zoom(k)));
    EXPECT_FALSE(game.reachable(Hub5Game::door("cc"))) << "the open close-up covers the door";
    ASSERT_TRUE(game.closeZoom());
    EXPECT_EQ(game.clip(Hub5Game::spot(k))->currentFrame(), 1);
    EXPECT_EQ(V::TopCount, 0);
    EXPECT_TRUE(game.arrowsShown());
    // Closing must also uncover the scene, or the next pass could not click its spot.
    EXPECT_TRUE(game.reachable(Hub5Game::spot(k)));
  }
}

TEST(Hub5, ASpotIsInertOnceItsConditionHolds) {
  struct Case {
    int spot;
    std::vector<bool*> flags;
    bool finished;
  };
  // The candle spot appears twice because it holds two prizes: with one candle taken it must still
  // open, and only both together finish it.
  const Case cases[] = {
      {kEarth, {&V::letter_taken}, true},
      {kCandles, {&V::candle1_taken}, false},
      {kCandles, {&V::candle1_taken, &V::candle2_taken}, true},
      {kWallEarth, {&V::lock_taken}, true},
      {kCabinet, {&V::scrub_taken}, true},
      {kKnives, {&V::knifes_taken}, true},
      {kNook, {&V::brush_taken}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spot);
    Hub5Game game;
    for (bool* flag : c.flags) *flag = true;
    game.leaveAndComeBack();
    EXPECT_EQ(game.clip(Hub5Game::spot(c.spot))->buttonMode, !c.finished);
    game.click(Hub5Game::spot(c.spot));
    game.advanceFrames(2);
    // An inert spot leaves TopCount at 0, and a live one sets it to its own number.
    EXPECT_EQ(V::TopCount, c.finished ? 0 : c.spot);
  }
}

TEST(Hub5, TheAxeLiesInTheOpenUntilTaken) {
  Hub5Game game;
  // The axe has no close-up, so it is pressed directly in the scene.
  ASSERT_TRUE(game.taken(Hub5Game::kHub + ".axe", 45));
  EXPECT_TRUE(V::axe_taken);
  game.leaveAndComeBack();
  EXPECT_FALSE(game.find(Hub5Game::kHub + ".axe")->visible);
}

// An item-use control answers only its item: with none, or another item
// selected, the tap changes nothing and the other item stays selected.
TEST(Hub5, ItemTargetsIgnoreAWrongItemOrNone) {
  struct Case {
    const char* what;
    int spot;
    // Flags that bring the close-up to the stage where the control exists: the opener's "w2" is
    // used once the first lock is open.
    std::vector<bool*> before;
    std::string control;
    int wanted;
    bool* flag;
  };
  const Case cases[] = {
      {"shovel on the soft earth", kEarth, {}, "w1", kShovel, &V::shavel1_hit},
      {"shovel by the wall", kWallEarth, {}, "w1", kShovel, &V::shavel2_hit},
      {"knife on the box's first lock", kKnives, {}, "cc", kKnife, &V::knifes},
      {"opener on its second lock", kKnives, {&V::knifes}, "w2", kOpener, &V::opener_hit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hub5Game game;
    for (bool* flag : c.before) *flag = true;
    // The wanted item is given first and so ends up behind item 3, which is the order the array
    // check below expects.
    game.give(c.wanted);
    game.give(3);
    ASSERT_TRUE(game.open(c.spot));
    const int stage = game.zoomFrame(c.spot);
    // The click must land, so a control that is missing or covered fails here and is not mistaken
    // for one that ignores the tap.
    ASSERT_TRUE(game.click(Hub5Game::in(c.spot, c.control))) << "nothing selected";
    ASSERT_TRUE(game.select(3));
    ASSERT_TRUE(game.click(Hub5Game::in(c.spot, c.control))) << "the spoon selected";
    game.settle();
    EXPECT_FALSE(*c.flag);
    EXPECT_EQ(game.zoomFrame(c.spot), stage);
    EXPECT_EQ(game.iconOf(3)->currentFrame(), 2) << "the spoon stays selected";
    EXPECT_EQ(game.level()->array, (std::vector<int>{3, c.wanted}));
    // Using the right item last proves that the same control was live all along and that the
    // earlier taps failed for want of the item.
    ASSERT_TRUE(game.select(c.wanted));
    ASSERT_TRUE(game.click(Hub5Game::in(c.spot, c.control)));
    EXPECT_TRUE(*c.flag);
  }
}

// The shovel digs both patches: the first dig keeps it in the bar (deselected,
// its icon hidden while the dig plays), the second uses it up. Input comes back
// on frame 7 of the first patch's dig and on frame 5 of the second's.
TEST(Hub5Shovel, DigsBothPatchesInEitherOrder) {
  struct Dig {
    int spot;
    // The frame on which input returns, which comes before the dig's last frame, 8, for both
    // patches.
    int unblockFrame;
    const char* prize;
    int prizeItem;
  };
  const Dig earth{kEarth, 7, "letter", 44}, wall{kWallEarth, 5, "lock", 30};
  // Which dig is the last depends only on the order, not on the patch, so both orders are played
  // with a single shovel each.
  for (const auto& order : {std::vector<Dig>{earth, wall}, std::vector<Dig>{wall, earth}}) {
    SCOPED_TRACE(order.front().prize);
    Hub5Game game;
    game.give(kShovel);
    for (std::size_t n = 0; n < order.size(); ++n) {
      const Dig& d = order[n];
      // With two digs, n = 0 is the one that keeps the shovel and n = 1 the one that uses it up.
      const bool last = n + 1 == order.size();
      ASSERT_TRUE(game.open(d.spot));
      ASSERT_TRUE(game.select(kShovel));
      ASSERT_TRUE(game.click(Hub5Game::in(d.spot, "w1")));
      EXPECT_FALSE(game.inputOn());
      if (last) {
        // Counts the shovel instead of expecting an empty array, because the first patch's prize
        // is in the bar by now.
        EXPECT_EQ(std::count(game.level()->array.begin(), game.level()->array.end(), kShovel), 0)
            << "the second dig uses the shovel up";
      } else {
        EXPECT_EQ(game.level()->array.front(), kShovel) << "kept for the other patch";
        EXPECT_EQ(game.iconOf(kShovel)->currentFrame(), 1);
        EXPECT_EQ(game.iconOf(kShovel)->alpha, 0);
      }
      // Input is checked on each frame before the unblocking one, so giving it back too early
      // fails as well as giving it back too late.
      while (game.zoomFrame(d.spot) < d.unblockFrame) {
        EXPECT_FALSE(game.inputOn());
        game.advanceFrames(1);
      }
      EXPECT_EQ(game.zoomFrame(d.spot), d.unblockFrame);
      EXPECT_TRUE(game.inputOn());
      // The kept shovel's icon reappears on the same frame that returns input, not at the end of
      // the dig.
      if (!last) { EXPECT_EQ(game.iconOf(kShovel)->alpha, 1); }
      game.settle();
      EXPECT_EQ(game.zoomFrame(d.spot), 8);
      ASSERT_TRUE(game.taken(Hub5Game::in(d.spot, d.prize), d.prizeItem));
      ASSERT_TRUE(game.closeZoom());
      EXPECT_FALSE(game.clip(Hub5Game::spot(d.spot))->buttonMode);
    }
    EXPECT_TRUE(V::letter_taken && V::lock_taken);
  }
}

TEST(Hub5Shovel, ADugPatchReopensOnItsPrizeAndItsViewShowsTheHole) {
  Hub5Game game;
  // Setting the flags directly gives the state after both digs without playing either of them.
  V::shavel1_hit = true;
  V::shavel2_hit = true;
  game.leaveAndComeBack();
  EXPECT_EQ(game.clip(Hub5Game::spot(kEarth))->currentFrame(), 3);
  EXPECT_TRUE(game.find(Hub5Game::spot(kEarth) + ".letter")->visible);
  for (int k : {kEarth, kWallEarth}) {
    ASSERT_TRUE(game.open(k));
    EXPECT_EQ(game.zoomFrame(k), 8);
    EXPECT_TRUE(game.inputOn()) << "no dig plays again";
    ASSERT_TRUE(game.closeZoom());
  }
  // With the letter taken, the view has to be built again before its copy disappears.
  V::letter_taken = true;
  game.leaveAndComeBack();
  EXPECT_FALSE(game.find(Hub5Game::spot(kEarth) + ".letter")->visible);
}

TEST(Hub5Cabinet, OpensWithAFadeAndGivesTheScrubber) {
  Hub5Game game;
  ASSERT_TRUE(game.open(kCabinet));
  EXPECT_EQ(game.find(Hub5Game::in(kCabinet, "lock"))->alpha, 0);
  EXPECT_EQ(game.find(Hub5Game::in(kCabinet, "mm"))->alpha, 0);
  ASSERT_TRUE(game.click(Hub5Game::in(kCabinet, "cc")));
  EXPECT_TRUE(V::opendoor);
  EXPECT_FALSE(game.inputOn());
  // The wait is split to place the change of frame: after 200 ms the closed cabinet is still
  // showing, and by 400 ms the fade has passed to the open one.
  game.advanceMs(200);
  EXPECT_EQ(game.zoomFrame(kCabinet), 1);
  game.advanceMs(200);
  EXPECT_EQ(game.zoomFrame(kCabinet), 2);
  EXPECT_TRUE(game.inputOn());
  EXPECT_EQ(game.find(Hub5Game::in(kCabinet, "lock"))->alpha, 1);
  EXPECT_EQ(game.find(Hub5Game::in(kCabinet, "mm"))->alpha, 1);
  ASSERT_TRUE(game.taken(Hub5Game::in(kCabinet, "scrub"), 46));
  ASSERT_TRUE(game.closeZoom());
  // The result is not checked because the spot is expected to refuse. TopCount staying at 0 is the
  // proof.
  game.open(kCabinet);
  EXPECT_EQ(V::TopCount, 0) << "finished";
}

// The knife box: the knife opens its first lock, the opener its second, and a
// tap on the lid plays the long opening to the knives.
TEST(Hub5KnifeBox, TwoLocksThenTheLidGiveTheKnives) {
  Hub5Game game;
  // Both tools are given at the start, so the array shows which one each lock takes: {opener}
  // after the first lock, empty after the second.
  game.give(kKnife);
  game.give(kOpener);
  ASSERT_TRUE(game.open(kKnives));
  ASSERT_TRUE(game.select(kKnife));
  ASSERT_TRUE(game.click(Hub5Game::in(kKnives, "cc")));
  EXPECT_TRUE(V::knifes);
  EXPECT_EQ(game.level()->array, std::vector<int>{kOpener}) << "the knife is used up";
  EXPECT_FALSE(game.inputOn());
  game.settle();
  EXPECT_EQ(game.zoomFrame(kKnives), 2);
  EXPECT_EQ(game.find(Hub5Game::in(kKnives, "lock"))->alpha, 0) << "the second lock's layer waits";

  ASSERT_TRUE(game.select(kOpener));
  // The second lock has its own control, "w2", while "cc" serves twice: for the first lock on
  // frame 1 and for the lid on frame 3.
  ASSERT_TRUE(game.click(Hub5Game::in(kKnives, "w2")));
  EXPECT_TRUE(V::opener_hit);
  EXPECT_TRUE(game.level()->array.empty());
  game.settle();
  EXPECT_EQ(game.zoomFrame(kKnives), 3);

  ASSERT_TRUE(game.click(Hub5Game::in(kKnives, "cc")));
  EXPECT_TRUE(V::knifeclick);
  EXPECT_FALSE(game.inputOn());
  while (game.zoomFrame(kKnives) < 66) game.advanceFrames(1);
  // Input returns one frame before the clip stops, as in the other stretches that end on a
  // stopping frame.
  EXPECT_TRUE(game.inputOn()) << "input back on frame 66";
  game.advanceFrames(1);
  EXPECT_EQ(game.zoomFrame(kKnives), 67);
  // Three more frames show that the clip has really stopped on 67 and was not just passing it.
  game.advanceFrames(3);
  EXPECT_EQ(game.zoomFrame(kKnives), 67) << "stopped on the knives";
  // Item 12 is the same knives that hub 4 uses on its sack.
  ASSERT_TRUE(game.taken(Hub5Game::in(kKnives, "knifes"), 12));
  EXPECT_TRUE(V::knifes_taken);
}

// What the knife box shows in the scene, and where it opens, by its flags.
TEST(Hub5KnifeBox, TheViewAndTheCloseupFollowTheFlags) {
  struct Case {
    const char* state;
    std::vector<bool*> flags;
    int viewFrame;
    // Expected visibility of the view's "oo" and "lock" children, in that order. They are looked
    // up only on frame 3.
    bool secondLockShown, knivesShown;
    int opensOn;  // 0: the spot is inert
  };
  // Each row adds one flag to the row above. The view changes to frame 3 with the first flag and
  // stays there, so the later states differ only in its two children, while the close-up moves on
  // through 1, 2, 3 and 67.
  const Case cases[] = {
      {"untouched", {}, 1, false, false, 1},
      {"first lock open", {&V::knifes}, 3, false, true, 2},
      {"both locks open", {&V::knifes, &V::opener_hit}, 3, true, true, 3},
      {"lid lifted", {&V::knifes, &V::opener_hit, &V::knifeclick}, 3, true, true, 67},
      {"knives taken", {&V::knifes, &V::opener_hit, &V::knifeclick, &V::knifes_taken}, 3, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Hub5Game game;
    for (bool* flag : c.flags) *flag = true;
    game.leaveAndComeBack();
    Clip* view = game.clip(Hub5Game::spot(kKnives));
    EXPECT_EQ(view->currentFrame(), c.viewFrame);
    if (c.viewFrame == 3) {
      EXPECT_EQ(game.find(Hub5Game::spot(kKnives) + ".oo")->visible, c.secondLockShown);
      EXPECT_EQ(game.find(Hub5Game::spot(kKnives) + ".lock")->visible, c.knivesShown);
    }
    if (c.opensOn == 0) {
      // With the knives taken the spot cannot be opened, so there is no close-up frame to compare.
      EXPECT_FALSE(view->buttonMode);
      continue;
    }
    ASSERT_TRUE(game.open(kKnives));
    EXPECT_EQ(game.zoomFrame(kKnives), c.opensOn);
    EXPECT_TRUE(game.inputOn());
  }
}

TEST(Hub5Nook, ShooingTheSpiderUncoversTheBrush) {
  Hub5Game game;
  ASSERT_TRUE(game.open(kNook));
  ASSERT_TRUE(game.click(Hub5Game::in(kNook, "w1")));
  EXPECT_TRUE(V::bugclick);
  // Input must stay off for every frame up to 9 and is back on that frame, one before the clip
  // stops on 10.
  while (game.zoomFrame(kNook) < 9) {
    EXPECT_FALSE(game.inputOn());
    game.advanceFrames(1);
  }
  EXPECT_TRUE(game.inputOn());
  game.settle();
  EXPECT_EQ(game.zoomFrame(kNook), 10);
  ASSERT_TRUE(game.taken(Hub5Game::in(kNook, "brush"), 34));
  ASSERT_TRUE(game.closeZoom());
  EXPECT_EQ(game.clip(Hub5Game::spot(kNook))->currentFrame(), 3);
  EXPECT_FALSE(game.find(Hub5Game::spot(kNook) + ".brush")->visible);
  EXPECT_FALSE(game.clip(Hub5Game::spot(kNook))->buttonMode);
}

// The candle lock: d1..d4 stepped to 7, 5, 8, 9 opens it once the torch is
// placed and the clue was read.
class CandleLockGame {
 public:
  // The clue is put in the bar so that a test can see it leave when the lock opens. Having it
  // there does not count as having read it; that is the flag click3.
  CandleLockGame() { game.give(kClue); }
  // Goes from the closed view on frame 1 to the digits on frame 2. It must be called again after
  // each reopening, before enter().
  void openFace() {
    ASSERT_TRUE(game.open(kCandles));
    ASSERT_TRUE(game.click(Hub5Game::in(kCandles, "cc")));
    ASSERT_EQ(game.zoomFrame(kCandles), 2);
  }
  // Each digit starts on frame 1 and a click moves it on by one, so 7 takes six clicks and 1 takes
  // none. This works only on a freshly opened face, since the clicks are counted from 1.
  void enter(const std::vector<int>& code) {
    for (int k = 1; k <= 4; ++k) {
      for (int f = 1; f < code[k - 1]; ++f) ASSERT_TRUE(game.click(Hub5Game::in(kCandles, "d" + std::to_string(k))));
    }
  }
  // Sets both prerequisites before entering the code, because they are judged while the digits are
  // being stepped. It then waits slightly longer than the opening delay, so the candles can be
  // taken on return.
  void solve() {
    V::torch_hit = V::click3 = true;
    openFace();
    enter({7, 5, 8, 9});
    game.advanceMs(CodeLock::kOpeningDelayMs + 34);
  }
  Hub5Game game;
};

TEST(Hub5CandleLock, OpensOnlyOnItsCodeWithTheTorchPlacedAndTheClueRead) {
  struct Case {
    const char* what;
    std::vector<int> code;
    bool torch, clue;
    bool opens;
  };
  // The two wrong codes miss at opposite ends: {7, 5, 8, 8} stops one click short on the last
  // digit, and {1, 5, 8, 9} never touches the first.
  const Case cases[] = {
      {"the code with both", {7, 5, 8, 9}, true, true, true},
      {"the code without the torch", {7, 5, 8, 9}, false, true, false},
      {"the code without the clue", {7, 5, 8, 9}, true, false, false},
      {"one digit off", {7, 5, 8, 8}, true, true, false},
      {"a digit untouched", {1, 5, 8, 9}, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CandleLockGame lock;
    Hub5Game& game = lock.game;
    V::torch_hit = c.torch;
    V::click3 = c.clue;
    lock.openFace();
    lock.enter(c.code);
    // The flag is set by the click that completes the code, before the opening delay has run.
    // Input is off during that delay only if the lock is opening.
    EXPECT_EQ(V::num6497, c.opens);
    EXPECT_EQ(game.inputOn(), !c.opens);
    game.advanceMs(CodeLock::kOpeningDelayMs + 34);
    EXPECT_TRUE(game.inputOn());
    // Frame 4 is the open box with the candles; a refused code leaves the close-up on the digits.
    EXPECT_EQ(game.zoomFrame(kCandles), c.opens ? 4 : 2);
    EXPECT_EQ(game.level()->array.empty(), c.opens) << "the clue leaves the bar as the lock opens";
  }
}

TEST(Hub5CandleLock, TheCodeEnteredBeforeThePrerequisitesMustBeEnteredAgainLater) {
  CandleLockGame lock;
  Hub5Game& game = lock.game;
  V::torch_hit = true;
  lock.openFace();
  lock.enter({7, 5, 8, 9});
  EXPECT_FALSE(V::num6497);
  ASSERT_TRUE(game.closeZoom());
  V::click3 = true;  // won elsewhere, in the clue's close-up
  lock.openFace();
  // Reopening puts all four digits back on 1, so the correct code left standing earlier cannot
  // open the lock by itself once the clue has been read.
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(game.clip(Hub5Game::in(kCandles, "d" + std::to_string(k)))->currentFrame(), 1);
  lock.enter({7, 5, 8, 9});
  EXPECT_TRUE(V::num6497);
}

// The two candles are one counted item: the first enters the bar, the second
// only raises the count while the first is held, and enters anew after the
// first was used up.
TEST(Hub5CandleLock, TheCandlesAreCountedBehindOneIcon) {
  struct Case {
    const char* what;
    bool firstUsedUp;
    std::vector<int> heldAfter;
    // Without a use in between the count goes from 1 to 2 while the array stays {5}. After a use
    // it goes from 0 to 1 and the icon has to enter the bar again, which gives the same array.
    double countAfter;
  };
  const Case cases[] = {
      {"both held", false, {kCandle}, 2},
      {"the first used up meanwhile", true, {kCandle}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CandleLockGame lock;
    Hub5Game& game = lock.game;
    lock.solve();
    ASSERT_TRUE(game.taken(Hub5Game::in(kCandles, "candle1"), kCandle));
    EXPECT_EQ(V::IconCount, 1);
    // The number on the icon is text and has to be kept in step with IconCount.
    EXPECT_EQ(game.iconOf(kCandle)->child<TextField>("gtxt")->text, "1");
    if (c.firstUsedUp) {
      // Imitates the use of the first candle without playing it: the count drops to 0 and the
      // item's icon is removed from the bar.
      V::IconCount = 0;
      game.level()->inventory().runRemover("arrow_used_fun");
    }
    ASSERT_TRUE(game.press(Hub5Game::in(kCandles, "candle2")));
    game.advanceMs(Hub5Game::kTakeMs);
    EXPECT_EQ(game.level()->array, c.heldAfter);
    EXPECT_EQ(V::IconCount, c.countAfter);
    EXPECT_TRUE(V::candle1_taken && V::candle2_taken);
    EXPECT_FALSE(game.find(Hub5Game::in(kCandles, "candle2"))->visible);
    ASSERT_TRUE(game.closeZoom());
    EXPECT_FALSE(game.clip(Hub5Game::spot(kCandles))->buttonMode) << "finished with both candles taken";
  }
}

TEST(Hub5CandleLock, TheViewShowsTheOpenBoxWithTheCandlesLeft) {
  Hub5Game game;
  // The solved flag alone must lead to the open box; neither the torch nor the clue flag is set
  // here.
  V::num6497 = true;
  V::candle1_taken = true;
  game.leaveAndComeBack();
  EXPECT_EQ(game.clip(Hub5Game::spot(kCandles))->currentFrame(), 3);
  EXPECT_FALSE(game.find(Hub5Game::spot(kCandles) + ".candle1")->visible);
  EXPECT_TRUE(game.find(Hub5Game::spot(kCandles) + ".candle2")->visible);
  ASSERT_TRUE(game.open(kCandles));
  EXPECT_EQ(game.zoomFrame(kCandles), 4) << "a solved lock opens on its prize";
  EXPECT_FALSE(game.find(Hub5Game::in(kCandles, "candle1"))->visible);
  EXPECT_TRUE(game.reachable(Hub5Game::in(kCandles, "candle2")));
}

// The passage door: a first tap opens it where it stands, a second, on the
// open door, takes the player to "f5" and does nothing else.
TEST(Hub5PassageDoor, OpensOnTheFirstTapAndLeadsOnOnTheSecond) {
  Hub5Game game;
  // Any item would do. It is there to be selected, so that the second tap can be shown to leave
  // the selection alone.
  game.give(3);
  Clip* door = game.clip(Hub5Game::door());
  EXPECT_EQ(door->currentFrame(), 1);
  EXPECT_EQ(game.find(Hub5Game::door("lock"))->alpha, 1);
  ASSERT_TRUE(game.click(Hub5Game::door("cc")));
  EXPECT_TRUE(V::dooropen);
  EXPECT_FALSE(game.inputOn());
  // As with the cabinet, the door is still on its closed frame halfway through the 400 ms and on
  // the open one at the end.
  game.advanceMs(200);
  EXPECT_EQ(door->currentFrame(), 1);
  game.advanceMs(200);
  EXPECT_EQ(door->currentFrame(), 2);
  EXPECT_TRUE(game.inputOn());
  EXPECT_EQ(game.level()->currentLabel(), "f4") << "opening goes nowhere";

  ASSERT_TRUE(game.select(3));
  // The caption frame and the number of sounds are recorded just before the tap, so the checks
  // after it cover only what that tap does.
  const Clip* caption = game.clip("red.level.ntxt");
  const int captionFrame = caption->currentFrame();
  const std::size_t sounds = game.sound().played().size();
  ASSERT_TRUE(game.click(Hub5Game::door("cc")));
  EXPECT_EQ(game.level()->currentLabel(), "f5");
  EXPECT_EQ(V::lastFrame, 9);
  EXPECT_EQ(game.sound().played().size(), sounds) << "no sound";
  EXPECT_EQ(game.iconOf(3)->currentFrame(), 2) << "the selection stays";
  EXPECT_EQ(game.clip("red.level.ntxt")->currentFrame(), captionFrame);
}

TEST(Hub5PassageDoor, StaysOpenOnLaterVisits) {
  Hub5Game game;
  // With the door already open a single tap leads on, with no opening played first.
  V::dooropen = true;
  game.leaveAndComeBack();
  EXPECT_EQ(game.clip(Hub5Game::door())->currentFrame(), 2);
  ASSERT_TRUE(game.click(Hub5Game::door("cc")));
  EXPECT_EQ(game.level()->currentLabel(), "f5");
}

// A game left with a spot open resumes on it, at the first stage its flags
// leave undone; the door keeps its state without a spot.
TEST(Hub5Resume, ReopensTheOpenSpotOnTheStageItsFlagsGive) {
  struct Case {
    const char* what;
    int spot;  // 0: none open
    std::vector<bool*> flags;
    // The frame of the spot's close-up or, when no spot is open, of the door clip.
    int frame;
    std::string hidden;  // a prize taken before the save
  };
  const Case cases[] = {
      {"saved during the dig", kEarth, {&V::shavel1_hit}, 8, ""},
      {"the knife box with both locks open", kKnives, {&V::knifes, &V::opener_hit}, 3, ""},
      {"the candle lock, one candle taken", kCandles, {&V::num6497, &V::candle1_taken}, 4, "candle1"},
      {"the door opened", 0, {&V::dooropen}, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hub5Game game;
    if (c.spot > 0) { ASSERT_TRUE(game.open(c.spot)); }
    // The flags are set after the spot was opened, so the close-up still shows its old stage when
    // the game is saved. Only the resume can bring it to the expected frame: shavel1_hit alone
    // must give 8, the end of the dig.
    for (bool* flag : c.flags) *flag = true;
    game.saveAndResume();
    EXPECT_EQ(V::TopCount, c.spot);
    if (c.spot == 0) {
      EXPECT_EQ(game.clip(Hub5Game::door())->currentFrame(), c.frame);
      continue;
    }
    EXPECT_EQ(game.zoomFrame(c.spot), c.frame);
    // A resumed stage does not play its stretch again, so nothing may be holding input back.
    EXPECT_TRUE(game.inputOn());
    if (!c.hidden.empty()) { EXPECT_FALSE(game.find(Hub5Game::in(c.spot, c.hidden))->visible); }
  }
}

// Every control that shows is on the stage, clear of the bar, big enough for a
// finger and uncovered.
TEST(Hub5Art, EveryControlCanBeTapped) {
  struct Case {
    int spot;
    std::vector<bool*> flags;
    std::vector<std::string> parts;
  };
  // One row for each stage that flags can reach. The candle lock's digits are missing because they
  // show only after a tap on "cc", so they are tested separately in the block below.
  const Case cases[] = {
      {kEarth, {}, {"w1"}},
      {kEarth, {&V::shavel1_hit}, {"letter"}},
      {kCandles, {}, {"cc"}},
      {kCandles, {&V::num6497}, {"candle1", "candle2"}},
      {kWallEarth, {}, {"w1"}},
      {kWallEarth, {&V::shavel2_hit}, {"lock"}},
      {kCabinet, {}, {"cc"}},
      {kCabinet, {&V::opendoor}, {"scrub"}},
      {kKnives, {}, {"cc"}},
      {kKnives, {&V::knifes}, {"w2"}},
      {kKnives, {&V::knifes, &V::opener_hit}, {"cc"}},
      {kKnives, {&V::knifes, &V::opener_hit, &V::knifeclick}, {"knifes"}},
      {kNook, {}, {"w1"}},
      {kNook, {&V::bugclick}, {"brush"}},
  };
  {
    // The scene's own controls are tested with every spot closed, since an open close-up covers
    // them.
    Hub5Game game;
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(tappable(game, Hub5Game::spot(k), kSharedButtonsTop));
    EXPECT_TRUE(tappable(game, Hub5Game::kHub + ".axe", kSharedButtonsTop));
    EXPECT_TRUE(tappable(game, Hub5Game::door("cc"), kSharedButtonsTop));
    ASSERT_TRUE(game.open(kCandles));
    ASSERT_TRUE(game.click(Hub5Game::in(kCandles, "cc")));
    for (int d = 1; d <= 4; ++d) {
      EXPECT_TRUE(tappable(game, Hub5Game::in(kCandles, "d" + std::to_string(d)), kSharedButtonsTop));
    }
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spot);
    Hub5Game game;
    // No leaving and returning is needed here, because the opening of a spot reads the flags
    // itself. None of the rows sets a taken flag, which could make the spot refuse to open.
    for (bool* flag : c.flags) *flag = true;
    ASSERT_TRUE(game.open(c.spot));
    // The back button is tested on every stage, because without it the player could not leave the
    // close-up.
    EXPECT_TRUE(tappable(game, Hub5Game::back(), kSharedButtonsTop));
    for (const std::string& part : c.parts) EXPECT_TRUE(tappable(game, Hub5Game::in(c.spot, part), kSharedButtonsTop));
  }
}

}  // namespace
}  // namespace vel::test
