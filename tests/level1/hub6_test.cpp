// Hub 6 played on scene "f5": its spots and the gate of the flaps, the log,
// the flaps, the wall panel, the stamp lock, the cabinet, the torch bracket,
// the views and the plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "props/code_lock.h"
#include "support/hub_driver.h"

namespace vel::test {
namespace {

using V = MyVar1;

// The same numbers are what V::TopCount holds while that spot's close-up is open; 0 means none is.
constexpr int kLog = 1, kFlaps = 2, kPanel = 3, kStampLock = 4, kCabinet = 5, kTorch = 6;

// Level 1 walked from "main" to its last scene.
class Hub6Game : public HubDriver<1, 6> {
 public:
  // Opened, the spot's number is the open one.
  bool open(int k) { return openSpot(6, k) && V::TopCount == k; }
  // This is the level's own list, not a copy, so a test that needs another order has to copy it
  // first.
  std::vector<int>& held() { return level()->array; }
  // Flags are only switched on here, never off. They are static, so each case counts on its new
  // game to start with them clear: the panel must open with no flags although an earlier case set
  // click2.
  static void set(const std::vector<bool*>& flags) {
    for (bool* flag : flags) *flag = true;
  }
};

TEST(Hub6, EachSpotOpensByItsFlagsAndTheBackButtonClosesIt) {
  struct Case {
    const char* state;
    int spot;
    std::vector<bool*> flags;
    bool opens;
  };
  // A spot closes when nothing is left to do in it. The log needs both prizes taken, so
  // wood2_taken alone keeps it open. The flaps need click2 set and colordone clear, which takes
  // four cases to pin down: neither, click2 only, both, and colordone only.
  const Case cases[] = {
      {"the log", kLog, {}, true},
      {"the log, one of its prizes taken", kLog, {&V::wood2_taken}, true},
      {"the log, both prizes taken", kLog, {&V::wood2_taken, &V::gan_taken}, false},
      {"the flaps before the panel is done", kFlaps, {}, false},
      {"the flaps after the panel", kFlaps, {&V::click2}, true},
      {"the flaps after the colour lock", kFlaps, {&V::click2, &V::colordone}, false},
      {"the flaps after the colour lock, gate unset", kFlaps, {&V::colordone}, false},
      {"the panel", kPanel, {}, true},
      {"the panel done", kPanel, {&V::click2}, false},
      {"the stamp lock, opened", kStampLock, {&V::red}, true},
      {"the stamp lock, stamp taken", kStampLock, {&V::red, &V::stamp_taken}, false},
      {"the cabinet, open", kCabinet, {&V::opendoor1}, true},
      {"the cabinet, soap box taken", kCabinet, {&V::opendoor1, &V::soapbox_taken}, false},
      {"the torch bracket with the torch in", kTorch, {&V::torch_hit}, true},
      {"the torch bracket after the candle lock", kTorch, {&V::torch_hit, &V::num6497}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Hub6Game game;
    game.play();
    Hub6Game::set(c.flags);
    // The flags were written directly, with no tap behind them, so the scene is entered again to
    // make its spots take them into account.
    game.leaveAndComeBack();
    EXPECT_EQ(game.clip(Hub6Game::spot(c.spot))->buttonMode, c.opens);
    EXPECT_EQ(game.open(c.spot), c.opens);
    // A closed spot must also leave no close-up behind after the tap. The checks further down need
    // an open one, so the case ends here.
    if (!c.opens) {
      EXPECT_FALSE(game.exists(Hub6Game::zoom(c.spot)));
      continue;
    }
    EXPECT_FALSE(game.find("red.level.Left_btn")->visible);
    ASSERT_TRUE(game.closeZoom());
    EXPECT_EQ(V::TopCount, 0);
    EXPECT_FALSE(game.exists(Hub6Game::zoom(c.spot)));
    EXPECT_TRUE(game.arrowsShown()) << "both arrows, though the scene hides its right one";
  }
}

TEST(Hub6, BackingOutOfTheFinishedPanelOpensTheFlapsAtOnce) {
  Hub6Game game;
  game.play();
  // The scene is not entered again after this, so the flaps can become tappable only through what
  // the tap on "mm" and the closing of the panel do.
  Hub6Game::set({&V::wire_hit, &V::tape_hit, &V::click1, &V::spoon3_hit});
  EXPECT_FALSE(game.clip(Hub6Game::spot(kFlaps))->buttonMode);
  ASSERT_TRUE(game.open(kPanel));
  EXPECT_EQ(game.zoomFrame(kPanel), 18);
  ASSERT_TRUE(game.click(Hub6Game::in(kPanel, "mm")));
  EXPECT_TRUE(V::click2);
  EXPECT_EQ(game.zoomFrame(kPanel), 19) << "at once, no fade";
  EXPECT_TRUE(game.inputOn());
  ASSERT_TRUE(game.closeZoom());
  // Closing the close-up has to refresh every spot this touches, not just its own: click2 shuts
  // the panel and at the same moment lifts the gate of the flaps.
  EXPECT_FALSE(game.clip(Hub6Game::spot(kPanel))->buttonMode);
  EXPECT_FALSE(game.open(kPanel));
  EXPECT_TRUE(game.open(kFlaps)) << "without leaving the scene";
}

// Stages that want an item: nothing happens without it or with another one;
// with it the flag is set, input is off until the next stage shows, and the
// item leaves the bar (here its other places are done already).
TEST(Hub6, ItemStagesMoveOnOnlyForTheirItem) {
  struct Case {
    const char* stage;
    int spot;
    std::vector<bool*> before;
    const char* control;
    int item;
    bool* flag;
    int next;
  };
  // The blade and the spoon have other uses, so "before" marks those as done: axeblade_hit for the
  // blade, spoon1_hit and spoon2_hit for the spoon. Without them the item would stay in the bar
  // and the check on held() would fail.
  const Case cases[] = {
      {"the blade on the log", kLog, {&V::axeblade_hit}, "w1", 42, &V::axeblade1_hit, 10},
      {"the fuse on the wires", kPanel, {}, "w1", 16, &V::wire_hit, 2},
      {"the tape on the cable", kPanel, {&V::wire_hit}, "w2", 13, &V::tape_hit, 3},
      {"the spoon on the screw",
       kPanel,
       {&V::wire_hit, &V::tape_hit, &V::click1, &V::spoon1_hit, &V::spoon2_hit},
       "w3",
       14,
       &V::spoon3_hit,
       18},
      {"the torch in the bracket", kTorch, {}, "w2", 48, &V::torch_hit, 2},
  };
  // This is the number the plate has in the bar, an item that none of these stages accepts.
  constexpr int kOther = 31;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    Hub6Game game;
    game.play();
    Hub6Game::set(c.before);
    game.give(c.item);
    game.give(kOther);
    ASSERT_TRUE(game.open(c.spot));
    const int first = game.zoomFrame(c.spot);
    const std::string control = Hub6Game::in(c.spot, c.control);

    // Two refusals are tried in a row: first a tap with nothing selected, then one with the wrong
    // item. Settling afterwards gives a wrongly started stretch time to show itself in the frame.
    ASSERT_TRUE(game.click(control));
    ASSERT_TRUE(game.select(kOther));
    ASSERT_TRUE(game.click(control));
    game.settle();
    EXPECT_FALSE(*c.flag);
    EXPECT_EQ(game.zoomFrame(c.spot), first);
    EXPECT_EQ(game.clip(Hub6Game::icon(kOther))->currentFrame(), 2) << "the other item stays selected";

    ASSERT_TRUE(game.select(c.item));
    ASSERT_TRUE(game.click(control));
    // Flag, input and bar all change on the tap itself, before the stretch has played. Only the
    // frame comes later, so leaving early cannot lose the progress or give the item back.
    EXPECT_TRUE(*c.flag);
    EXPECT_FALSE(game.inputOn());
    EXPECT_EQ(game.held(), std::vector<int>{kOther});
    game.advanceMs(1000);
    EXPECT_TRUE(game.inputOn());
    EXPECT_EQ(game.zoomFrame(c.spot), c.next);
  }
}

// The blade and the spoon are wanted elsewhere too: used here first, they stay
// in the bar, deselected, and their icon is hidden only while the stretch plays.
TEST(Hub6, AnItemWantedElsewhereStaysInTheBarAndShowsAgainAfterTheStretch) {
  struct Case {
    const char* item;
    int spot;
    std::vector<bool*> before;
    const char* control;
    int number;
    int stretchFrames;
    int next;
  };
  // stretchFrames counts the frames between the two stages. For the spoon the panel goes from
  // frame 4 to frame 18, and 5 to 17 are 13 frames.
  const Case cases[] = {
      {"the blade", kLog, {}, "w1", 42, 8, 10},
      {"the spoon, used once before", kPanel, {&V::wire_hit, &V::tape_hit, &V::click1, &V::spoon1_hit}, "w3", 14,
       13, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Hub6Game game;
    game.play();
    Hub6Game::set(c.before);
    game.give(c.number);
    ASSERT_TRUE(game.open(c.spot));
    ASSERT_TRUE(game.select(c.number));
    ASSERT_TRUE(game.click(Hub6Game::in(c.spot, c.control)));
    Clip* icon = game.clip(Hub6Game::icon(c.number));
    EXPECT_EQ(icon->currentFrame(), 1) << "deselected";
    EXPECT_EQ(icon->alpha, 0);
    // The checks keep two frames of margin on either side of the end. For the spoon, 11 frames in
    // the icon is still hidden, and 4 more make 15, past the 13 of the stretch.
    game.advanceFrames(c.stretchFrames - 2);
    EXPECT_EQ(icon->alpha, 0) << "hidden through the stretch";
    EXPECT_FALSE(game.inputOn());
    game.advanceFrames(4);
    EXPECT_EQ(game.zoomFrame(c.spot), c.next);
    EXPECT_EQ(icon->alpha, 1);
    EXPECT_TRUE(game.inputOn());
    EXPECT_EQ(game.held(), std::vector<int>{c.number});
  }
}

TEST(Hub6, TheLogGivesTheWoodAndTheOilCanInEitherOrder) {
  for (bool woodFirst : {true, false}) {
    SCOPED_TRACE(woodFirst ? "wood first" : "oil can first");
    Hub6Game game;
    game.play();
    // Set before the close-up opens, this skips the blade stage, so the log is already split on
    // frame 10.
    V::axeblade1_hit = true;
    ASSERT_TRUE(game.open(kLog));
    EXPECT_EQ(game.zoomFrame(kLog), 10);
    const char* first = woodFirst ? "wood2" : "gan";
    const char* second = woodFirst ? "gan" : "wood2";
    ASSERT_TRUE(game.press(Hub6Game::in(kLog, first)));
    // Each prize gets its full taking time before the close-up is closed, so that the item has
    // reached the bar when held() is read.
    game.advanceMs(Hub6Game::kTakeMs);
    ASSERT_TRUE(game.closeZoom());
    EXPECT_TRUE(game.clip(Hub6Game::spot(kLog))->buttonMode) << "one prize is left";
    ASSERT_TRUE(game.open(kLog));
    EXPECT_FALSE(game.find(Hub6Game::in(kLog, first))->visible);
    ASSERT_TRUE(game.press(Hub6Game::in(kLog, second)));
    game.advanceMs(Hub6Game::kTakeMs);
    EXPECT_TRUE(V::wood2_taken && V::gan_taken);
    // A sorted copy lets one expected list serve both orders of taking, and leaves the level's own
    // list as it is.
    std::vector<int> items = game.held();
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<int>{10, 33}));
    ASSERT_TRUE(game.closeZoom());
    EXPECT_FALSE(game.clip(Hub6Game::spot(kLog))->buttonMode);
  }
}

// The close-up goes through frames 1, 2, 6 and 8. The first tap jumps, the other two play a short
// swing. Each flag is set on the tap, not at the end of the swing, because the player is free to
// leave in between.
TEST(Hub6, TheFlapsOpenOneByOneWithoutBlockingInput) {
  Hub6Game game;
  game.play();
  V::click2 = true;
  game.leaveAndComeBack();
  ASSERT_TRUE(game.open(kFlaps));
  ASSERT_TRUE(game.click(Hub6Game::in(kFlaps, "cc")));
  EXPECT_TRUE(V::open1);
  EXPECT_EQ(game.zoomFrame(kFlaps), 2);
  ASSERT_TRUE(game.click(Hub6Game::in(kFlaps, "cc1")));
  EXPECT_TRUE(V::open2);
  EXPECT_TRUE(game.reachable(Hub6Game::back())) << "the back button stays live while the flap swings";
  game.advanceFrames(4);
  EXPECT_EQ(game.zoomFrame(kFlaps), 6);
  // Three more frames with no tap show that the swing has really stopped on 6 and was not just
  // passing through it.
  game.advanceFrames(3);
  EXPECT_EQ(game.zoomFrame(kFlaps), 6) << "stopped on the third flap";
  ASSERT_TRUE(game.click(Hub6Game::in(kFlaps, "cc2")));
  EXPECT_TRUE(V::open4);
  EXPECT_TRUE(game.inputOn());
  game.advanceFrames(3);
  EXPECT_EQ(game.zoomFrame(kFlaps), 8);
  game.advanceFrames(3);
  EXPECT_EQ(game.zoomFrame(kFlaps), 8);
}

TEST(Hub6, BackingOutWhileAFlapSwingsKeepsItOpen) {
  Hub6Game game;
  game.play();
  V::click2 = V::open1 = true;
  game.leaveAndComeBack();
  ASSERT_TRUE(game.open(kFlaps));
  ASSERT_TRUE(game.click(Hub6Game::in(kFlaps, "cc1")));
  // One frame in, the swing is still short of frame 6. Since open2 was set by the tap, the next
  // visit finds that stage done and opens straight on 6 instead of replaying or resuming the
  // swing.
  game.advanceFrames(1);
  ASSERT_TRUE(game.closeZoom());
  ASSERT_TRUE(game.open(kFlaps));
  EXPECT_EQ(game.zoomFrame(kFlaps), 6);
}

TEST(Hub6, TheCabinetFadesOpenOnItsTapAndGivesTheSoapBox) {
  Hub6Game game;
  game.play();
  ASSERT_TRUE(game.open(kCabinet));
  // Both pictures are there from the start but fully transparent; the fade brings them up to alpha
  // 1.
  EXPECT_EQ(game.find(Hub6Game::in(kCabinet, "lock"))->alpha, 0);
  EXPECT_EQ(game.find(Hub6Game::in(kCabinet, "mm"))->alpha, 0);
  ASSERT_TRUE(game.click(Hub6Game::in(kCabinet, "cc")));
  EXPECT_TRUE(V::opendoor1);
  // Unlike the flaps, the cabinet blocks input while it opens. The frame is still 1 after 200 ms
  // and is 2 by 400 ms, when input is back, so the soap box can be pressed only after that.
  EXPECT_FALSE(game.inputOn());
  game.advanceMs(200);
  EXPECT_EQ(game.zoomFrame(kCabinet), 1);
  game.advanceMs(200);
  EXPECT_EQ(game.zoomFrame(kCabinet), 2);
  EXPECT_TRUE(game.inputOn());
  EXPECT_EQ(game.find(Hub6Game::in(kCabinet, "lock"))->alpha, 1);
  EXPECT_EQ(game.find(Hub6Game::in(kCabinet, "mm"))->alpha, 1);
  ASSERT_TRUE(game.press(Hub6Game::in(kCabinet, "soapbox")));
  game.advanceMs(Hub6Game::kTakeMs);
  EXPECT_EQ(game.held(), std::vector<int>{49});
}

TEST(Hub6, ThePanelsTwoTapsChangeTheFrameAtOnce) {
  Hub6Game game;
  game.play();
  // With the wires and the cable done, the panel opens on frame 3, where a plain tap on "cc" is
  // enough and no item has to be selected.
  V::wire_hit = V::tape_hit = true;
  ASSERT_TRUE(game.open(kPanel));
  EXPECT_EQ(game.zoomFrame(kPanel), 3);
  ASSERT_TRUE(game.click(Hub6Game::in(kPanel, "cc")));
  EXPECT_TRUE(V::click1);
  EXPECT_EQ(game.zoomFrame(kPanel), 4);
  EXPECT_TRUE(game.inputOn());
}

// Every visit falls through the finished stages to the first open one.
TEST(Hub6, ACloseupOpensOnItsFirstStageNotDone) {
  struct Case {
    const char* state;
    int spot;
    std::vector<bool*> flags;
    int frame;
  };
  // The stages are tested in order and the first one not done wins, whatever is set after it. So
  // open2 without open1 still gives frame 1, while open1 and open2 together give 6.
  const Case cases[] = {
      {"log split", kLog, {&V::axeblade1_hit}, 10},
      {"flaps untouched", kFlaps, {&V::click2}, 1},
      {"first flap open (here or in hub 3)", kFlaps, {&V::click2, &V::open1}, 2},
      {"second flap open without the first", kFlaps, {&V::click2, &V::open2}, 1},
      {"two flaps open", kFlaps, {&V::click2, &V::open1, &V::open2}, 6},
      {"all flaps open", kFlaps, {&V::click2, &V::open1, &V::open2, &V::open4}, 7},
      {"wires fixed", kPanel, {&V::wire_hit}, 2},
      {"wires and cable fixed", kPanel, {&V::wire_hit, &V::tape_hit}, 3},
      {"panel door open", kPanel, {&V::wire_hit, &V::tape_hit, &V::click1}, 4},
      {"screw out", kPanel, {&V::wire_hit, &V::tape_hit, &V::click1, &V::spoon3_hit}, 18},
      {"stamp lock open", kStampLock, {&V::red}, 4},
      {"cabinet open", kCabinet, {&V::opendoor1}, 2},
      {"torch in", kTorch, {&V::torch_hit}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Hub6Game game;
    game.play();
    Hub6Game::set(c.flags);
    game.leaveAndComeBack();
    ASSERT_TRUE(game.open(c.spot));
    EXPECT_EQ(game.zoomFrame(c.spot), c.frame);
    EXPECT_TRUE(game.inputOn()) << "no animation";
  }
}

TEST(Hub6, AResumedGameReopensTheOpenSpotWhateverItsGateOrCondition) {
  struct Case {
    const char* state;
    int spot;
    std::vector<bool*> flags;
    int frame;
  };
  // All but the first of these spots would refuse a tap or, like the panel, be finished: an
  // ordinary visit opens none of them. A resumed game must still show the close-up it was left in,
  // on the frame its flags call for.
  const Case cases[] = {
      {"the panel, finished", kPanel, {&V::wire_hit, &V::tape_hit, &V::click1, &V::spoon3_hit, &V::click2}, 19},
      {"the flaps, gate unset", kFlaps, {}, 1},
      {"the flaps, closed by the colour lock", kFlaps, {&V::click2, &V::colordone, &V::open1, &V::open2, &V::open4},
       7},
      {"the torch bracket, closed by the candle lock", kTorch, {&V::torch_hit, &V::num6497}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Hub6Game game;
    game.play();
    Hub6Game::set(c.flags);
    // TopCount is what tells the returning scene which close-up to open, so it has to be set
    // before leaving.
    V::TopCount = c.spot;
    game.leaveAndComeBackWithSpotOpen();
    ASSERT_TRUE(game.exists(Hub6Game::zoom(c.spot)));
    EXPECT_EQ(game.zoomFrame(c.spot), c.frame);
    // With the spot closed to taps, the back button is the way out of the reopened close-up, so it
    // must be live.
    EXPECT_TRUE(game.reachable(Hub6Game::back()));
  }
}

// The small pictures: each goes to its finished look once its close-up's first
// change is done, with the copies of taken prizes hidden.
TEST(Hub6, TheViewsFollowTheFlags) {
  struct Case {
    const char* state;
    int spot;
    std::vector<bool*> flags;
    int frame;
    const char* copy;
    bool copyShown;
  };
  // The picture changes on one particular flag per spot. For the flaps that is open4, so two open
  // flaps still show frame 1; for the panel it is spoon3_hit, so click1 alone changes nothing. A
  // null copy means there is no prize picture to check.
  const Case cases[] = {
      {"log whole", kLog, {}, 1, nullptr, false},
      {"log split", kLog, {&V::axeblade1_hit}, 3, "gan", true},
      {"log split, oil can taken", kLog, {&V::axeblade1_hit, &V::gan_taken}, 3, "gan", false},
      {"two flaps open", kFlaps, {&V::open1, &V::open2}, 1, nullptr, false},
      {"all flaps open", kFlaps, {&V::open4}, 3, nullptr, false},
      {"panel door open", kPanel, {&V::click1}, 1, nullptr, false},
      {"screw out", kPanel, {&V::spoon3_hit}, 3, nullptr, false},
      {"stamp lock open", kStampLock, {&V::red}, 3, "stamp", true},
      {"stamp taken", kStampLock, {&V::red, &V::stamp_taken}, 3, "stamp", false},
      {"cabinet open", kCabinet, {&V::opendoor1}, 3, "mm", true},
      {"soap box taken", kCabinet, {&V::opendoor1, &V::soapbox_taken}, 3, "mm", false},
      {"torch in", kTorch, {&V::torch_hit}, 3, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Hub6Game game;
    game.play();
    Hub6Game::set(c.flags);
    game.leaveAndComeBack();
    EXPECT_EQ(game.clip(Hub6Game::spot(c.spot))->currentFrame(), c.frame);
    if (c.copy) { EXPECT_EQ(game.find(Hub6Game::spot(c.spot) + "." + c.copy)->visible, c.copyShown); }
  }
}

TEST(Hub6, ClosingASpotWhoseWorkIsDoneShowsItsFinishedLook) {
  Hub6Game game;
  game.play();
  game.give(48);
  ASSERT_TRUE(game.open(kTorch));
  ASSERT_TRUE(game.select(48));
  ASSERT_TRUE(game.click(Hub6Game::in(kTorch, "w2")));
  game.settle();
  ASSERT_TRUE(game.closeZoom());
  // The picture is brought up to date by closing the close-up, without the scene being entered
  // again.
  EXPECT_EQ(game.clip(Hub6Game::spot(kTorch))->currentFrame(), 3);
  EXPECT_TRUE(game.clip(Hub6Game::spot(kTorch))->buttonMode) << "open until the candle lock";
}

TEST(Hub6, ThePlateIsTakenOnceAndNeverShowsAgain) {
  Hub6Game game;
  game.play();
  const std::string plate = Hub6Game::kHub + ".plate";
  // The plate lies in the scene itself, so it is pressed without opening a spot. Its flag is set
  // and it disappears at once, while the item is checked only after the taking time.
  ASSERT_TRUE(game.press(plate));
  EXPECT_TRUE(V::plate_taken);
  EXPECT_FALSE(game.find(plate)->visible);
  game.advanceMs(Hub6Game::kTakeMs);
  EXPECT_EQ(game.held(), std::vector<int>{31});
  game.leaveAndComeBack();
  EXPECT_FALSE(game.find(plate)->visible);
  EXPECT_FALSE(game.reachable(plate));
}

// The stamp lock: dials d1..d3 step on per tap and must show 1, 2, 3, with the
// powder sprayed; opening it takes the powder from the bar.
class StampLockGame : public Hub6Game {
 public:
  // The ASSERT macros need a function returning void. A failure in here ends only this method, not
  // the test that called it, so the later checks of that test still run.
  void openFace() {
    ASSERT_TRUE(open(kStampLock));
    ASSERT_TRUE(click(in(kStampLock, "cc")));
    ASSERT_EQ(zoomFrame(kStampLock), 2);
  }
  // The list holds dial numbers in tapping order, and a repeated number steps that dial again.
  void tap(const std::vector<int>& dials) {
    for (int d : dials) ASSERT_TRUE(click(in(kStampLock, "d" + std::to_string(d))));
  }
  // A dial's frame is the digit it shows. All start on 1, so the taps {2, 3, 3} leave 1, 2, 3.
  int dial(int d) { return clip(in(kStampLock, "d" + std::to_string(d)))->currentFrame(); }
};

TEST(Hub6StampLock, OpensOnlyOnItsCodeWithThePowderSprayed) {
  struct Case {
    const char* what;
    bool sprayed;
    std::vector<int> taps;
    bool opens;
  };
  // The last two cases are sprayed but end on a wrong code: {1, 2, 3, 3} leaves 2, 2, 3 and {3, 3,
  // 3, 2} leaves 1, 2, 4. The first two reach 1, 2, 3 by different routes, so only the final
  // position counts.
  const Case cases[] = {
      {"d2 once, d3 twice", true, {2, 3, 3}, true},
      {"d3 twice, d2 once", true, {3, 3, 2}, true},
      {"the code, not sprayed", false, {2, 3, 3}, false},
      {"d1 tapped", true, {1, 2, 3, 3}, false},
      {"d3 past its answer", true, {3, 3, 3, 2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StampLockGame game;
    game.play();
    game.give(32);
    V::spary_hit = c.sprayed;
    game.openFace();
    game.tap(c.taps);
    EXPECT_EQ(V::red, c.opens);
    if (!c.opens) {
      // The wait gives a delayed opening the chance to show, and the powder must still be in the
      // bar after it.
      game.advanceMs(500);
      EXPECT_EQ(game.zoomFrame(kStampLock), 2);
      EXPECT_EQ(game.held(), std::vector<int>{32});
      continue;
    }
    EXPECT_FALSE(game.inputOn());
    EXPECT_TRUE(game.held().empty()) << "the powder leaves the bar at once";
    // The delay is bracketed: 50 ms before its end the face still shows frame 2, and 100 ms later,
    // 50 ms past the end, the lock stands open on frame 4.
    game.advanceMs(CodeLock::kOpeningDelayMs - 50);
    EXPECT_EQ(game.zoomFrame(kStampLock), 2);
    game.advanceMs(100);
    EXPECT_TRUE(game.inputOn());
    EXPECT_EQ(game.zoomFrame(kStampLock), 4);
    ASSERT_TRUE(game.press(Hub6Game::in(kStampLock, "stamp")));
    game.advanceMs(Hub6Game::kTakeMs);
    EXPECT_EQ(game.held(), std::vector<int>{50});
    ASSERT_TRUE(game.closeZoom());
    EXPECT_FALSE(game.clip(Hub6Game::spot(kStampLock))->buttonMode);
  }
}

TEST(Hub6StampLock, TheDialsStopOnTheirLastFrameAndANewVisitStartsThemOver) {
  StampLockGame game;
  game.play();
  game.openFace();
  game.tap({2, 3, 3});
  EXPECT_FALSE(V::red) << "not sprayed yet";
  // Starting from frame 1, six taps reach frame 7 at most. The next check therefore holds only
  // while a dial has no more than seven frames; a longer one needs more taps here.
  game.tap({1, 1, 1, 1, 1, 1});
  const int last = game.dial(1);
  game.tap({1});
  EXPECT_EQ(game.dial(1), last) << "no wrap";
  ASSERT_TRUE(game.closeZoom());
  // The spraying happens between the visits, so the code entered earlier must not count: the new
  // visit begins at the cover with every dial back on 1.
  V::spary_hit = true;
  ASSERT_TRUE(game.open(kStampLock));
  EXPECT_EQ(game.zoomFrame(kStampLock), 1) << "the cover again";
  ASSERT_TRUE(game.click(Hub6Game::in(kStampLock, "cc")));
  for (int d = 1; d <= 3; ++d) EXPECT_EQ(game.dial(d), 1) << d;
  game.tap({2, 3, 3});
  EXPECT_TRUE(V::red) << "entered again, it opens now";
}

}  // namespace
}  // namespace vel::test
