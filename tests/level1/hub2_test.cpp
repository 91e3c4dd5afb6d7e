// Hub 2 played: its six spots, the loose broom and bucket, each close-up's
// stages, the items used at several places, the colour lock, the views, and
// what a new visit or a resume shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/stage.h"
#include "props/code_lock.h"
#include "support/hub_driver.h"

namespace vel::test {
namespace {

using V = MyVar1;

// These are the numbers that spot(k), open(k) and TopCount use. They start at 1 because TopCount 0
// means that no spot is open.
constexpr int kColourLock = 1, kChair = 2, kCupboard = 3, kPanel = 4, kParcel = 5, kShelf = 6;

// Level 1 on its second scene ("f1"), reached by the left arrow from the first.
using Hub2Driver = HubDriver<1, 2>;

// Only raises flags, never clears them. The case tables therefore count on each new driver and its
// play() starting from clear flags: the cupboard case with obj3_taken alone follows one that set
// all three flags.
void set(const std::vector<bool*>& flags) {
  for (bool* flag : flags) *flag = true;
}

TEST(Hub2, EachSpotOpensOnItsTapAndClosesOnTheBackButton) {
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    Hub2Driver game;
    game.play();
    ASSERT_TRUE(game.open(k));
    EXPECT_EQ(game.clip(Hub2Driver::spot(k))->currentFrame(), 2);
    EXPECT_EQ(game.zoomFrame(k), 1);
    EXPECT_EQ(V::TopCount, k);
    EXPECT_FALSE(game.find("red.level.Left_btn")->visible);
    ASSERT_TRUE(game.closeZoom());
    EXPECT_EQ(game.clip(Hub2Driver::spot(k))->currentFrame(), 1);
    EXPECT_EQ(V::TopCount, 0);
    EXPECT_TRUE(game.arrowsShown());
    EXPECT_TRUE(game.reachable(Hub2Driver::spot(k))) << "wired again";
  }
}

// A spot goes inert only when its whole list of flags holds, which the cases with part of a list
// and inert = false pin down. The colour lock, for one, stays openable once solved, until the
// spray can is taken too.
TEST(Hub2, ASpotIsInertOnceItsConditionHolds) {
  struct Case {
    int spot;
    std::vector<bool*> flags;
    bool inert;
  };
  const Case cases[] = {
      {kColourLock, {&V::colordone, &V::spary_taken}, true},
      {kColourLock, {&V::colordone}, false},
      {kChair, {&V::chairclick, &V::obj2_taken}, true},
      {kCupboard, {&V::obj3_taken, &V::lightclick, &V::tap_taken}, true},
      {kCupboard, {&V::obj3_taken}, false},
      {kCupboard, {&V::tap_taken}, false},
      {kPanel, {&V::spoon1_hit, &V::cutter_hit, &V::fus_taken}, true},
      {kPanel, {&V::spoon1_hit, &V::cutter_hit}, false},
      {kParcel, {&V::knife1_hit, &V::tape_taken}, true},
      {kShelf, {&V::stick_hit, &V::banana_taken}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "spot " << c.spot << ", " << c.flags.size() << " flags");
    Hub2Driver game;
    game.play();
    set(c.flags);
    game.leaveAndComeBack();
    // buttonMode is checked after a new visit because the flags were set directly, without any
    // close-up that would refresh the spot.
    EXPECT_EQ(game.clip(Hub2Driver::spot(c.spot))->buttonMode, !c.inert);
    game.click(Hub2Driver::spot(c.spot));
    game.advanceFrames(2);
    // Two frames are more than an opening needs, so TopCount has settled: 0 if the tap was
    // ignored, otherwise the spot's number.
    EXPECT_EQ(V::TopCount, c.inert ? 0 : c.spot);
  }
}

TEST(Hub2, TheBroomAndTheBucketAreTakenWithOnePressAndNeverShowAgain) {
  Hub2Driver game;
  game.play();
  ASSERT_TRUE(game.take(Hub2Driver::lying("broom")));
  EXPECT_TRUE(V::broom_taken);
  ASSERT_TRUE(game.take(Hub2Driver::lying("buget")));
  EXPECT_TRUE(V::buget_taken);
  // New items go to the front of the array. The broom, 27, was taken first and the bucket, 8,
  // second, which gives {8, 27}.
  EXPECT_EQ(game.level()->array, (std::vector<int>{8, 27}));
  game.leaveAndComeBack();
  for (const char* name : {"broom", "buget"}) EXPECT_FALSE(game.find(Hub2Driver::lying(name))->visible) << name;
  game.saveAndResume();
  for (const char* name : {"broom", "buget"}) {
    EXPECT_FALSE(game.find(Hub2Driver::lying(name))->visible) << name;
    EXPECT_FALSE(game.reachable(Hub2Driver::lying(name))) << name;
  }
  EXPECT_EQ(game.level()->array, (std::vector<int>{8, 27}));
}

// A fade step: input off for its 0.3 s, then the next stage.
void expectFadeTo(Hub2Driver& game, int spot, int frame) {
  EXPECT_FALSE(game.level()->mouseEnabled) << "input off during the fade";
  // The two waits straddle the 300 ms fade: at 200 ms the next stage must not show yet, and at 400
  // ms it must, with input back on.
  game.advanceMs(200);
  EXPECT_NE(game.zoomFrame(spot), frame);
  game.advanceMs(200);
  EXPECT_EQ(game.zoomFrame(spot), frame);
  EXPECT_TRUE(game.level()->mouseEnabled);
}

// Walks the cupboard's three stages in order: frame 1 holds the box, frame 2 the light switch and
// frame 3 the tap. Taking the box moves on at once, while the switch goes through a fade. The spot
// is finished only after the last prize.
TEST(Hub2Cupboard, TheBoxThenTheLightThenTheTap) {
  Hub2Driver game;
  game.play();
  ASSERT_TRUE(game.open(kCupboard));
  ASSERT_TRUE(game.press(Hub2Driver::in(kCupboard, "obj3")));
  EXPECT_TRUE(V::obj3_taken);
  EXPECT_EQ(game.zoomFrame(kCupboard), 2) << "on to the light switch at once";
  EXPECT_EQ(game.find(Hub2Driver::in(kCupboard, "lock"))->alpha, 0);
  EXPECT_EQ(game.find(Hub2Driver::in(kCupboard, "mmm"))->alpha, 0);
  // The stage has already changed, but the box is still on its way to the bar, so the take is
  // given its full time before the next tap.
  game.advanceMs(Hub2Driver::kTakeMs);
  ASSERT_TRUE(game.click(Hub2Driver::in(kCupboard, "cc")));
  EXPECT_TRUE(V::lightclick);
  expectFadeTo(game, kCupboard, 3);
  EXPECT_EQ(game.find(Hub2Driver::in(kCupboard, "lock"))->alpha, 1);
  EXPECT_EQ(game.find(Hub2Driver::in(kCupboard, "mmm"))->alpha, 1);
  ASSERT_TRUE(game.take(Hub2Driver::in(kCupboard, "tap")));
  EXPECT_TRUE(V::tap_taken);
  // The box is item 17 and the tap 18, with the later one in front.
  EXPECT_EQ(game.level()->array, (std::vector<int>{18, 17}));
  ASSERT_TRUE(game.closeZoom());
  EXPECT_FALSE(game.clip(Hub2Driver::spot(kCupboard))->buttonMode);
}

TEST(Hub2Chair, LiftingTheCushionUncoversTheCoffeeBeans) {
  Hub2Driver game;
  game.play();
  ASSERT_TRUE(game.open(kChair));
  EXPECT_EQ(game.find(Hub2Driver::in(kChair, "mm1"))->alpha, 0);
  ASSERT_TRUE(game.click(Hub2Driver::in(kChair, "cc")));
  EXPECT_TRUE(V::chairclick);
  expectFadeTo(game, kChair, 2);
  EXPECT_EQ(game.find(Hub2Driver::in(kChair, "mm1"))->alpha, 1);
  // The beans come from frame 2, the chair's last stage, so with both chairclick and obj2_taken
  // set the spot goes inert as soon as the close-up is shut.
  ASSERT_TRUE(game.take(Hub2Driver::in(kChair, "obj2")));
  EXPECT_EQ(game.level()->array, std::vector<int>{9});
  ASSERT_TRUE(game.closeZoom());
  EXPECT_FALSE(game.clip(Hub2Driver::spot(kChair))->buttonMode);
}

// The stages that want an item: a tap with it selected plays the stretch to
// the next stage with input off; with another item or none nothing moves.
struct UseCase {
  const char* what;
  int spot;
  std::vector<bool*> before;  // flags of the stages already done
  // Name of the clip inside the close-up that takes the tap. The same name can recur in different
  // close-ups, so it is only meaningful together with the spot.
  std::string control;
  int item;
  bool* flag;
  // Counted from the frame after the resting one, where the tap starts the stretch: 2 + 5 = 7 for
  // the shelf, 2 + 27 = 29 for the parcel, 2 + 23 = 25 for the panel and 26 + 18 = 44 for the
  // wire.
  int stretchFrames;  // ticks until the next stage shows
  int next;
  // Empty when the next stage waits for another item instead of offering something to take, as on
  // the panel after the spoon.
  std::string prize;
};

const UseCase kUses[] = {
    {"the stick on the high shelf", kShelf, {}, "w1", 10, &V::stick_hit, 5, 7, "banana"},
    {"the knife on the parcel", kParcel, {}, "w1", 12, &V::knife1_hit, 27, 29, "tape"},
    {"the spoon on the panel", kPanel, {}, "w1", 14, &V::spoon1_hit, 23, 25, ""},
    {"the cutter on the wire", kPanel, {&V::spoon1_hit}, "w2", 15, &V::cutter_hit, 18, 44, "fus"},
};

// Must differ from every item in the table above, otherwise the wrong-item pass would work the
// stage.
constexpr int kOtherItem = 3;

TEST(Hub2Uses, AStageMovesOnOnlyForItsItem) {
  for (const UseCase& c : kUses) {
    // 0 stands for no selection at all. Both items lie in the bar in either pass, so owning the
    // right item without selecting it must not be enough.
    for (int selected : {0, kOtherItem}) {
      SCOPED_TRACE(::testing::Message() << c.what << ", selected " << selected);
      Hub2Driver game;
      game.play();
      set(c.before);
      game.give(c.item);
      game.give(kOtherItem);
      ASSERT_TRUE(game.open(c.spot));
      // Read from the game instead of assumed to be 1, because a case with earlier flags opens
      // further on: the wire case starts on frame 25.
      const int frame = game.zoomFrame(c.spot);
      if (selected) { ASSERT_TRUE(game.select(selected)); }
      ASSERT_TRUE(game.click(Hub2Driver::in(c.spot, c.control)));
      // Two ticks more than the whole stretch, so a stage that wrongly started to move would have
      // arrived by now.
      game.advanceFrames(c.stretchFrames + 2);
      EXPECT_FALSE(*c.flag);
      EXPECT_EQ(game.zoomFrame(c.spot), frame);
      // The decoy was given last and so stands in front. Neither item may be used up by a tap that
      // did not count.
      EXPECT_EQ(game.level()->array, (std::vector<int>{kOtherItem, c.item}));
      if (selected) { EXPECT_EQ(game.clip(Hub2Driver::icon(selected))->currentFrame(), 2) << "still selected"; }
      EXPECT_TRUE(game.reachable(Hub2Driver::in(c.spot, c.control))) << "stays wired";
    }
  }
}

// Checks the end of each stretch tick by tick. For the shelf, with 5 ticks, input is still off
// after 3, on again after 4 with frame 7 not yet reached, and frame 7 shows after 5.
TEST(Hub2Uses, TheRightItemPlaysOnToTheNextStageWithInputOff) {
  for (const UseCase& c : kUses) {
    SCOPED_TRACE(c.what);
    Hub2Driver game;
    game.play();
    set(c.before);
    // Every other place of a shared item is done, so this use is its last.
    set({&V::knife2_hit, &V::spoon2_hit, &V::spoon3_hit});
    game.give(c.item);
    ASSERT_TRUE(game.open(c.spot));
    ASSERT_TRUE(game.select(c.item));
    // Drops the sounds made by opening the close-up and selecting the item, so the later check
    // covers only the stretch.
    game.sound().clearCalls();
    ASSERT_TRUE(game.click(Hub2Driver::in(c.spot, c.control)));
    EXPECT_TRUE(*c.flag);
    EXPECT_TRUE(game.level()->array.empty()) << "used up";
    EXPECT_FALSE(game.level()->mouseEnabled);
    game.advanceFrames(c.stretchFrames - 2);
    EXPECT_FALSE(game.level()->mouseEnabled) << "off through the stretch";
    game.advanceFrames(1);
    EXPECT_TRUE(game.level()->mouseEnabled) << "on again on the stretch's last frame";
    EXPECT_NE(game.zoomFrame(c.spot), c.next);
    game.advanceFrames(1);
    EXPECT_EQ(game.zoomFrame(c.spot), c.next);
    // Further ticks show that the clip has stopped on the stage and is not just passing through
    // it.
    game.advanceFrames(3);
    EXPECT_EQ(game.zoomFrame(c.spot), c.next) << "stopped there";
    EXPECT_TRUE(game.sound().played().empty()) << "the scene has no sounds of its own";
    if (!c.prize.empty()) {
      ASSERT_TRUE(game.take(Hub2Driver::in(c.spot, c.prize)));
      // The used item has already left the array, so the prize is its only entry.
      EXPECT_EQ(game.level()->array.size(), 1u);
    }
  }
}

// The knife (two places) and the spoon (three): used here while another place
// is still to come, it stays in the bar, deselected, hidden until the stretch
// turns input on again.
TEST(Hub2Uses, AnItemWantedElsewhereTooStaysInTheBar) {
  struct Case {
    const char* what;
    int spot, item;
    // Flags of the item's uses in other places that are already done. The knife has one such flag
    // and the spoon two, and the item is used up only when all of them are set.
    std::vector<bool*> otherPlaces;
    bool lastUse;
    int stretchFrames;
  };
  const Case cases[] = {
      {"knife, hub 4 not yet", kParcel, 12, {}, false, 27},
      {"knife after hub 4", kParcel, 12, {&V::knife2_hit}, true, 27},
      {"spoon first", kPanel, 14, {}, false, 23},
      {"spoon with one other use done", kPanel, 14, {&V::spoon3_hit}, false, 23},
      {"spoon with both others done", kPanel, 14, {&V::spoon2_hit, &V::spoon3_hit}, true, 23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hub2Driver game;
    game.play();
    set(c.otherPlaces);
    game.give(c.item);
    ASSERT_TRUE(game.open(c.spot));
    ASSERT_TRUE(game.select(c.item));
    ASSERT_TRUE(game.click(Hub2Driver::in(c.spot, "w1")));
    // On a last use the item has left the array by now, so that branch ends before this pointer is
    // used.
    Clip* icon = game.clip(Hub2Driver::icon(c.item));
    if (c.lastUse) {
      EXPECT_TRUE(game.level()->array.empty());
      continue;
    }
    EXPECT_EQ(game.level()->array, std::vector<int>{c.item});
    EXPECT_EQ(icon->currentFrame(), 1) << "deselected";
    EXPECT_EQ(icon->alpha, 0);
    // With the spoon's 23 ticks the icon is still hidden after 21, back after 22, together with
    // input, and checked as tappable after 23, when the next stage shows.
    game.advanceFrames(c.stretchFrames - 2);
    EXPECT_EQ(icon->alpha, 0) << "hidden through the stretch";
    game.advanceFrames(1);
    EXPECT_EQ(icon->alpha, 1) << "back on the frame that turns input on";
    game.advanceFrames(1);
    EXPECT_TRUE(game.reachable(Hub2Driver::icon(c.item)));
  }
}

// The colour lock: dials d1..d3 step one colour per tap and do not wrap.
class ColourLockGame {
 public:
  ColourLockGame() { game.play(); }
  // The ASSERT macros need a function that returns void. A failure here leaves only this helper,
  // and the calling test goes on.
  void openFace() {
    ASSERT_TRUE(game.open(kColourLock));
    ASSERT_TRUE(game.click(Hub2Driver::in(kColourLock, "cc")));
    ASSERT_EQ(game.zoomFrame(kColourLock), 2);
  }
  void tap(int dial, int times) {
    for (int t = 0; t < times; ++t) ASSERT_TRUE(game.click(Hub2Driver::in(kColourLock, "d" + std::to_string(dial))));
  }
  // The dial's colour is its frame. It rests on 1, so n taps bring it to n + 1, and it stops at 8.
  int dial(int k) const { return game.clip(Hub2Driver::in(kColourLock, "d" + std::to_string(k)))->currentFrame(); }
  Hub2Driver game;
};

// Taps of 5, 2 and 3 put the dials on frames 6, 3 and 4, the opening colours. The lock is checked
// on every dial press, so the same colours are entered in three orders, each with another dial as
// the last one. One step short or past must leave it shut.
TEST(Hub2ColourLock, OpensAtThePressThatCompletesItsColoursWithTheFlapOpen) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> taps;  // dial, times, in order
    // State of the flap, set directly through V::open4. Without it even the right colours leave
    // colordone false.
    bool open4;
    bool opens;
  };
  const Case cases[] = {
      {"d3 completes it", {{1, 5}, {2, 2}, {3, 3}}, true, true},
      {"d1 completes it", {{3, 3}, {2, 2}, {1, 5}}, true, true},
      {"d2 completes it", {{1, 5}, {3, 3}, {2, 2}}, true, true},
      {"the colours without the flap", {{1, 5}, {2, 2}, {3, 3}}, false, false},
      {"d1 one short", {{1, 4}, {2, 2}, {3, 3}}, true, false},
      {"d2 one past", {{1, 5}, {2, 3}, {3, 3}}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ColourLockGame lock;
    Hub2Driver& game = lock.game;
    V::open4 = c.open4;
    lock.openFace();
    for (auto [dial, times] : c.taps) lock.tap(dial, times);
    EXPECT_EQ(V::colordone, c.opens);
    if (!c.opens) {
      // Gives a late opening half a second to show up before the lock is judged shut.
      game.advanceMs(500);
      EXPECT_EQ(game.zoomFrame(kColourLock), 2);
      continue;
    }
    EXPECT_FALSE(game.level()->mouseEnabled) << "input off while it opens";
    EXPECT_FALSE(game.reachable(Hub2Driver::in(kColourLock, "d1")));
    // First stops 50 ms short of the opening delay, with the face still showing. The next 84 ms
    // end 34 ms past the delay, when the open lock shows and input is back.
    game.advanceMs(CodeLock::kOpeningDelayMs - 50);
    EXPECT_EQ(game.zoomFrame(kColourLock), 2);
    game.advanceMs(84);
    EXPECT_TRUE(game.level()->mouseEnabled);
    EXPECT_EQ(game.zoomFrame(kColourLock), 4);
    ASSERT_TRUE(game.take(Hub2Driver::in(kColourLock, "spary")));
    EXPECT_TRUE(V::spary_taken);
    EXPECT_EQ(game.level()->array, std::vector<int>{19});
  }
}

TEST(Hub2ColourLock, ADialPastItsColourKeepsItShutUntilANewVisit) {
  ColourLockGame lock;
  Hub2Driver& game = lock.game;
  V::open4 = true;
  lock.openFace();
  // Far more taps than the seven that lead from frame 1 to 8. Since a dial neither wraps nor steps
  // back, the first one is now past its colour, 6, for the rest of this visit.
  lock.tap(1, 20);
  EXPECT_EQ(lock.dial(1), 8) << "dials do not wrap";
  lock.tap(2, 2);
  lock.tap(3, 3);
  EXPECT_FALSE(V::colordone);
  ASSERT_TRUE(game.closeZoom());
  // Opening the close-up again is what resets the dials. The lock keeps no half-entered colours,
  // only the colordone flag once it is solved.
  ASSERT_TRUE(game.open(kColourLock));
  EXPECT_EQ(game.zoomFrame(kColourLock), 1) << "on the cover again";
  ASSERT_TRUE(game.click(Hub2Driver::in(kColourLock, "cc")));
  game.advanceMs(500);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(lock.dial(k), 1) << k << " rests on its first colour";
  lock.tap(1, 5);
  lock.tap(2, 2);
  lock.tap(3, 3);
  EXPECT_TRUE(V::colordone);
}

// Only colordone is set, not the flap's flag: a lock once solved needs neither the flap nor a tap
// on its cover, and skips frames 1 and 2 altogether.
TEST(Hub2ColourLock, ASolvedLockOpensOnItsPrizeAtOnce) {
  Hub2Driver game;
  game.play();
  V::colordone = true;
  ASSERT_TRUE(game.open(kColourLock));
  EXPECT_EQ(game.zoomFrame(kColourLock), 4);
  EXPECT_TRUE(game.reachable(Hub2Driver::in(kColourLock, "spary")));
}

// What each spot shows in the scene, by its flags.
TEST(Hub2Views, TheSmallPicturesFollowTheFlags) {
  struct Case {
    const char* state;
    int spot;
    std::vector<bool*> flags;
    // 1 is the untouched look and 3 the changed one. Frame 2 does not occur here because it holds
    // the open close-up.
    int frame;
    // Whether the small copy of the prize is visible: from the moment the close-up uncovers it
    // until it is taken. The cupboard reaches frame 3 with the box gone, yet shows no tap until
    // the light is on.
    bool copyShown;  // on frame 3
  };
  const Case cases[] = {
      {"colour lock shut", kColourLock, {}, 1, false},
      {"colour lock open", kColourLock, {&V::colordone}, 3, true},
      {"spray can taken", kColourLock, {&V::colordone, &V::spary_taken}, 3, false},
      {"chair untouched", kChair, {}, 1, false},
      {"cushion lifted", kChair, {&V::chairclick}, 3, true},
      {"beans taken", kChair, {&V::chairclick, &V::obj2_taken}, 3, false},
      {"box on the shelf", kCupboard, {}, 1, false},
      {"box taken, light off", kCupboard, {&V::obj3_taken}, 3, false},
      {"light on", kCupboard, {&V::obj3_taken, &V::lightclick}, 3, true},
      {"tap taken", kCupboard, {&V::obj3_taken, &V::lightclick, &V::tap_taken}, 3, false},
      {"parcel tied", kParcel, {}, 1, false},
      {"cord cut", kParcel, {&V::knife1_hit}, 3, true},
      {"tape taken", kParcel, {&V::knife1_hit, &V::tape_taken}, 3, false},
  };
  // Indexed by spot number, so entry 0 is a filler. The panel has no case and an empty name, and
  // the list ends at the parcel, 5: a frame 3 case for the shelf would need an entry of its own.
  const char* copies[] = {"", "spary", "obj2", "tap", "", "tape"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Hub2Driver game;
    game.play();
    set(c.flags);
    game.leaveAndComeBack();
    EXPECT_EQ(game.clip(Hub2Driver::spot(c.spot))->currentFrame(), c.frame);
    if (c.frame == 3) {
      EXPECT_EQ(game.find(Hub2Driver::spot(c.spot) + "." + copies[c.spot])->visible, c.copyShown);
    }
  }
}

TEST(Hub2Views, ClosingAfterTheFirstChangeShowsTheFinishedLook) {
  Hub2Driver game;
  game.play();
  ASSERT_TRUE(game.open(kCupboard));
  ASSERT_TRUE(game.press(Hub2Driver::in(kCupboard, "obj3")));
  game.advanceMs(Hub2Driver::kTakeMs);
  ASSERT_TRUE(game.closeZoom());
  EXPECT_EQ(game.clip(Hub2Driver::spot(kCupboard))->currentFrame(), 3);
  // The picture is already on frame 3, but the tap's copy also waits for lightclick, which is
  // still false.
  EXPECT_FALSE(game.find(Hub2Driver::spot(kCupboard) + ".tap")->visible) << "not before the light";
  EXPECT_TRUE(game.reachable(Hub2Driver::spot(kCupboard))) << "the tap is still to take";
  ASSERT_TRUE(game.open(kCupboard));
  EXPECT_EQ(game.zoomFrame(kCupboard), 2) << "back on the light switch";
}

// Each close-up opened again, or after a resume, falls through its done stages.
TEST(Hub2Visits, ACloseupOpensOnTheFirstStageStillOpen) {
  struct Case {
    int spot;
    std::vector<bool*> flags;
    int frame;
  };
  // The frames are those where the played stretches end, such as 25 and 44 for the panel, so a
  // stage looks the same whether it was just reached or entered again.
  const Case cases[] = {
      {kCupboard, {&V::obj3_taken}, 2},
      {kCupboard, {&V::obj3_taken, &V::lightclick}, 3},
      {kChair, {&V::chairclick}, 2},
      {kPanel, {&V::spoon1_hit}, 25},
      {kPanel, {&V::spoon1_hit, &V::cutter_hit}, 44},
      {kParcel, {&V::knife1_hit}, 29},
      {kShelf, {&V::stick_hit}, 7},
      {kColourLock, {&V::colordone}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "spot " << c.spot << ", " << c.flags.size() << " flags");
    Hub2Driver game;
    game.play();
    set(c.flags);
    // The flags were raised after the scene was entered and no new visit follows, so the close-up
    // has to read them when it opens.
    ASSERT_TRUE(game.open(c.spot));
    EXPECT_EQ(game.zoomFrame(c.spot), c.frame);
    EXPECT_TRUE(game.level()->mouseEnabled) << "no animation";
  }
}

TEST(Hub2Visits, AResumeReopensTheOpenSpotOnTheStageItsFlagsGive) {
  struct Case {
    const char* what;
    int spot;
    std::vector<bool*> flags;
    int frame;
    std::string prize;  // hidden on a resume after it was taken
    bool inertAfter;
  };
  const Case cases[] = {
      {"the panel, mid-way", kPanel, {&V::spoon1_hit}, 25, "", false},
      {"the shelf after the banana", kShelf, {&V::stick_hit, &V::banana_taken}, 7, "banana", true},
      {"the lock after the spray can", kColourLock, {&V::colordone, &V::spary_taken}, 4, "spary", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hub2Driver game;
    game.play();
    // The spot is opened before the flags are raised, so that the save holds it as the open one.
    // This also covers spots whose flags say finished: they still reopen, and go inert only when
    // closed.
    ASSERT_TRUE(game.open(c.spot));
    set(c.flags);
    game.saveAndResume();
    EXPECT_EQ(V::TopCount, c.spot);
    EXPECT_EQ(game.clip(Hub2Driver::spot(c.spot))->currentFrame(), 2);
    EXPECT_EQ(game.zoomFrame(c.spot), c.frame);
    if (!c.prize.empty()) { EXPECT_FALSE(game.find(Hub2Driver::in(c.spot, c.prize))->visible); }
    ASSERT_TRUE(game.closeZoom());
    EXPECT_EQ(game.clip(Hub2Driver::spot(c.spot))->buttonMode, !c.inertAfter);
  }
}

// The placeholder art is playable: every control that shows is on the stage,
// clear of the bar and above the shared buttons, big enough for a finger and uncovered.
TEST(Hub2Art, EverySpotControlAndPrizeCanBeTapped) {
  struct Case {
    int spot;
    std::vector<bool*> flags;
    // Controls that must be tappable at the stage the flags select. Those of other stages are left
    // out, as they need not be present there.
    std::vector<std::string> parts;
  };
  const Case cases[] = {
      {kColourLock, {}, {"cc"}},
      {kColourLock, {&V::colordone}, {"spary"}},
      {kChair, {}, {"cc"}},
      {kChair, {&V::chairclick}, {"obj2"}},
      {kCupboard, {}, {"obj3"}},
      {kCupboard, {&V::obj3_taken}, {"cc"}},
      {kCupboard, {&V::obj3_taken, &V::lightclick}, {"tap"}},
      {kPanel, {}, {"w1"}},
      {kPanel, {&V::spoon1_hit}, {"w2"}},
      {kPanel, {&V::spoon1_hit, &V::cutter_hit}, {"fus"}},
      {kParcel, {}, {"w1"}},
      {kParcel, {&V::knife1_hit}, {"tape"}},
      {kShelf, {}, {"w1"}},
      {kShelf, {&V::stick_hit}, {"banana"}},
  };
  {
    // The scene's own spots and loose items are checked with no close-up open, in a game of their
    // own.
    Hub2Driver game;
    game.play();
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(tappable(game, Hub2Driver::spot(k), kSharedButtonsTop));
    for (const char* name : {"broom", "buget"}) EXPECT_TRUE(tappable(game, Hub2Driver::lying(name), kSharedButtonsTop));
  }
  for (const Case& c : cases) {
    Hub2Driver game;
    game.play();
    set(c.flags);
    ASSERT_TRUE(game.open(c.spot));
    EXPECT_TRUE(tappable(game, Hub2Driver::back(), kSharedButtonsTop));
    for (const std::string& part : c.parts) {
      EXPECT_TRUE(tappable(game, Hub2Driver::in(c.spot, part), kSharedButtonsTop));
    }
  }
  // The dials cannot be listed in the table above: no flag opens the lock on its face, frame 2,
  // which is reached only by tapping the cover.
  ColourLockGame lock;
  lock.openFace();
  for (int d = 1; d <= 3; ++d) {
    EXPECT_TRUE(tappable(lock.game, Hub2Driver::in(kColourLock, "d" + std::to_string(d)), kSharedButtonsTop));
  }
}

}  // namespace
}  // namespace vel::test
