// Hub 3's bowl and candle table: its holder of two stages and the state clips
// of its small picture, placed on level 1's document and played as a player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/level_fixture.h"
#include "engine/inventory/inventory.h"
#include "hub3_driver.h"

namespace vel::test {
namespace {

using V = MyVar1;

// Drives one prop at a time on level 1's document: show() places a clip by its symbol name, and
// click, press and find reach its parts by path. Progress lives in the static flags of V rather
// than in the clip, so a test builds its Table, sets flags, and only then calls show(), because
// the clip picks its starting frame from them. Checks then read the stage's frame, the flags, the
// held items and whether input is on, and time moves only through the driver. The later tests play
// the same prop through Hub3Driver, where the spot, its zoom and its small picture are involved
// too.
class Table {
 public:
  // Time allowed for a pick-up to finish; held() is compared only after it has passed.
  static constexpr Clock::Ms kTakeMs = 3000;

  Table() {
    level.open();
    level.newGame();
  }
  // Opens the close-up (or shows a state clip) as the spot would: a new clip each time.
  Clip& show(const std::string& symbol = "L1BowlCandleSpotHolder") {
    // The previous prop goes first, so that "level.prop" names just the new clip and nothing but
    // the flags carries over between visits.
    if (DisplayObject* old = level.level->getChildByName("prop")) level.level->removeChild(old);
    std::shared_ptr<Clip> made = driver().game().library().create(symbol);
    made->name = "prop";
    made->x = 150;
    made->y = 52;
    level.level->addChild(made);
    // The local shared_ptr ends here, so the reference is good only while the document keeps the
    // clip as its child. The next show() removes it.
    return *made;
  }
  // Dereferences the lookup unchecked, so it needs an earlier show().
  Clip& holder() { return *driver().clip("level.prop"); }
  // Looked up anew on each call, since the holder's frame decides which stage bears this name: the
  // bowl's on frame 1, the wood's on frames 2 and 3.
  Clip* stage() { return driver().clip("level.prop.stage"); }
  std::string at(const std::string& part) const { return "level.prop.stage." + part; }
  bool click(const std::string& part) { return driver().click(at(part)); }
  bool press(const std::string& part) { return driver().press(at(part)); }
  DisplayObject* find(const std::string& part) { return driver().find(at(part)); }

  void give(int item) {
    level.level->subtakeInv(item);
    driver().advanceMs(kTakeMs);
  }
  // Candles held as the candle lock's counted pick-ups leave them.
  void giveCandles(int count) {
    // The count is written before and after the take, so the test starts from exactly `count`
    // whatever the take does to it.
    V::IconCount = 0;
    level.level->subtakeInv(5);
    V::IconCount = count;
    level.level->inventory().icon_text();
    driver().advanceMs(kTakeMs);
  }
  // Selecting is a press on the bar icon. The icon then stands on frame 2, and on frame 1 when it
  // is not selected.
  bool select(int item) { return driver().press(icon(item)); }
  Clip* iconClip(int item) { return driver().clip(icon(item)); }
  static std::string icon(int item) { return "level.pannals.content.md" + std::to_string(item); }
  std::vector<int>& held() { return level.level->array; }
  // Both switches have to be on; either one alone counts as input off.
  bool inputOn() const { return level.level->mouseEnabled && level.level->mouseChildren; }
  // Outlasts each fade and animated stretch played here, for checks that care only about where the
  // stage comes to rest.
  void settle() { driver().advanceMs(2000); }
  GameDriver& driver() { return level.driver; }

  LevelFixture level{1};
};

// The first stage's steps that want an item: the stage frame, the control, the item and its flag.
struct UseStep {
  int frame;
  const char* control;
  int item;
  // A pointer to the static flag, so a constant table row can still read the live value after each
  // tap.
  bool* flag;
  // Frame the stage rests on once the item has been used, which may lie a whole animation away.
  int next;
};

// Sets every flag of the first stage before the one on `frame`.
void reach(int frame) {
  // Lowest frame at which the flag must already be set.
  struct Gate {
    int before;
    bool* flag;
  };
  // Flags are only set here and never cleared, so within one game the frames passed in must not go
  // down. For example, reach(3) sets open1 and founal_hit and leaves oil2_hit alone, which makes
  // frame 3 the first unfinished step.
  const Gate gates[] = {{2, &V::open1},        {3, &V::founal_hit}, {40, &V::oil2_hit}, {41, &V::open2},
                        {62, &V::open3},       {76, &V::lighter_hit}, {77, &V::bowl_hit}, {91, &V::candle_hit}};
  for (const Gate& g : gates) {
    if (frame >= g.before) *g.flag = true;
  }
  // The two candles have no frame of their own, as both are placed while the stage stands on 77.
  // They are therefore set together with candle_hit.
  if (frame >= 91) V::candle1_hit = V::candle2_hit = true;
}

// Two of these steps move one frame on (2 to 3, 76 to 77) and two play a stretch (3 to 40, 62 to
// 76). The candles also need an item but are left out, because that step takes two taps.
const UseStep kUses[] = {
    {2, "w2", 21, &V::founal_hit, 3},
    {3, "w3", 33, &V::oil2_hit, 40},
    {62, "tt", 38, &V::lighter_hit, 76},
    {76, "ss", 22, &V::bowl_hit, 77},
};

TEST(BowlCandle, EachItemStepWantsItsOwnItemAndThenUsesItUp) {
  for (const UseStep& u : kUses) {
    SCOPED_TRACE(u.control);
    Table t;
    // Stops just short of the step's own flag, so the tap under test is the one that sets it.
    reach(u.frame);
    V::oil1_hit = true;  // the oil's other use done: it leaves here
    t.give(u.item);
    // Item 3 is the wrong item for all four steps. It also shows later that only the right one is
    // used up.
    t.give(3);
    t.show();
    ASSERT_EQ(t.stage()->currentFrame(), u.frame);

    // The tap itself lands even without an item, so a refusal can be seen only in the flag and the
    // frame.
    ASSERT_TRUE(t.click(u.control));
    EXPECT_FALSE(*u.flag) << "no item selected";
    ASSERT_TRUE(t.select(3));
    ASSERT_TRUE(t.click(u.control));
    EXPECT_FALSE(*u.flag) << "another item";
    EXPECT_EQ(t.iconClip(3)->currentFrame(), 2) << "the other item stays selected";
    // Gives an animation started by mistake the time to move the stage before the frame is
    // compared.
    t.settle();
    EXPECT_EQ(t.stage()->currentFrame(), u.frame);

    ASSERT_TRUE(t.select(u.item));
    ASSERT_TRUE(t.click(u.control));
    EXPECT_TRUE(*u.flag);
    // Has to be read before any time passes, since input comes back when the stage reaches its
    // next frame.
    EXPECT_FALSE(t.inputOn()) << "a fade or a stretch follows";
    EXPECT_EQ(t.held(), std::vector<int>{3}) << "used up";
    t.settle();
    EXPECT_EQ(t.stage()->currentFrame(), u.next);
    EXPECT_FALSE(t.stage()->playing());
    EXPECT_TRUE(t.inputOn());
  }
}

// Every visit starts at the first step whose flag is clear, with no animation.
TEST(BowlCandle, AVisitStartsAtTheFirstUnfinishedStep) {
  struct Case {
    const char* state;
    int reached;      // flags of the first stage set before this frame
    bool redbowl, wood, wood1;
    // A visit made after the red bowl was taken opens the holder on frame 3, whereas taking the
    // bowl during a visit moves it to frame 2.
    int holderFrame, stageFrame;
  };
  const Case cases[] = {
      {"new", 1, false, false, false, 1, 1},
      {"cover off (also by hub 6's first flap)", 2, false, false, false, 1, 2},
      {"funnel in", 3, false, false, false, 1, 3},
      {"oil poured", 40, false, false, false, 1, 40},
      {"drawer open (also by hub 6's second flap)", 41, false, false, false, 1, 41},
      {"lever pulled", 62, false, false, false, 1, 62},
      {"wick lit", 76, false, false, false, 1, 76},
      {"bowl on its stand", 77, false, false, false, 1, 77},
      {"candles placed, even when closed during the wait", 91, false, false, false, 1, 91},
      {"red bowl taken", 91, true, false, false, 3, 1},
      {"wood used", 91, true, true, false, 3, 7},
      {"wood1 taken", 91, true, true, true, 3, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Table t;
    reach(c.reached);
    // reach() knows only the first stage, so the wood stage's flags are set by hand.
    V::redbowl_taken = c.redbowl;
    V::wood_hit = c.wood;
    V::wood1_taken = c.wood1;
    Clip& holder = t.show();
    EXPECT_EQ(holder.currentFrame(), c.holderFrame);
    EXPECT_EQ(t.stage()->currentFrame(), c.stageFrame);
    EXPECT_FALSE(t.stage()->playing());
    EXPECT_TRUE(t.inputOn());
    if (c.stageFrame == 91) { EXPECT_TRUE(t.driver().reachable(t.at("redbowl"))); }
    // The last two cases rest on the same frames, holder 3 and stage 7, so the visibility of wood1
    // is all that tells them apart. The part is looked up only where the wood has been used.
    if (c.wood) { EXPECT_EQ(t.find("wood1")->visible, !c.wood1); }
  }
}

TEST(BowlCandle, TheTapStepsGoOnWithoutAnItem) {
  Table t;
  t.show();
  ASSERT_TRUE(t.click("cc"));
  EXPECT_TRUE(V::open1);
  EXPECT_FALSE(t.inputOn());
  // Longer than the cover's fade, yet short enough to notice if the step became much slower.
  t.driver().advanceMs(400);
  EXPECT_EQ(t.stage()->currentFrame(), 2) << "after the cover's fade";
  EXPECT_TRUE(t.inputOn());

  // Skips the funnel and oil steps, which want items. The new show() is needed for the stage to
  // start from the changed flags.
  reach(40);
  t.show();
  ASSERT_EQ(t.stage()->currentFrame(), 40);
  ASSERT_TRUE(t.click("mm"));
  EXPECT_TRUE(V::open2);
  // No time is advanced here, so this step has neither fade nor wait, and the next tap can follow
  // directly.
  EXPECT_EQ(t.stage()->currentFrame(), 41) << "at once";
  ASSERT_TRUE(t.click("mm1"));
  EXPECT_TRUE(V::open3);
  EXPECT_FALSE(t.inputOn());
  t.settle();
  EXPECT_EQ(t.stage()->currentFrame(), 62);
  EXPECT_TRUE(t.inputOn());
  // All of these steps happen inside the first stage, so the holder has not moved.
  EXPECT_EQ(t.holder().currentFrame(), 1);
}

// The oil is wanted here and in the spoon stage of m3, in either order.
TEST(BowlCandle, TheOilStaysForItsOtherUseOrLeavesAtItsLast) {
  // Item 33 serves two steps, recorded by oil1_hit and oil2_hit, and leaves the bar only with the
  // second of them, whichever that is.
  for (bool otherDone : {false, true}) {
    SCOPED_TRACE(otherDone ? "used in the spoon stage first" : "used here first");
    Table t;
    reach(3);
    V::oil1_hit = otherDone;
    t.give(33);
    t.show();
    ASSERT_TRUE(t.select(33));
    ASSERT_TRUE(t.click("w3"));
    EXPECT_TRUE(V::oil2_hit);
    if (otherDone) {
      EXPECT_TRUE(t.held().empty());
    } else {
      EXPECT_EQ(t.held(), std::vector<int>{33});
      EXPECT_EQ(t.iconClip(33)->currentFrame(), 1) << "deselected";
      EXPECT_EQ(t.iconClip(33)->alpha, 0) << "hidden while the oil runs";
      // Twenty frames into the run from 3 to 40 the stage is still short of frame 39, so the icon
      // must stay hidden.
      t.driver().advanceFrames(20);
      EXPECT_EQ(t.iconClip(33)->alpha, 0);
    }
    t.settle();
    EXPECT_EQ(t.stage()->currentFrame(), 40);
    // Asked only when the oil was kept, as otherwise the bar holds no such item.
    if (!otherDone) { EXPECT_EQ(t.iconClip(33)->alpha, 1) << "shown again from frame 39"; }
  }
}

TEST(BowlCandle, TwoCandlesHeldArePlacedOneATimeThenTheBowlPlays) {
  Table t;
  reach(77);
  t.giveCandles(2);
  t.show();
  EXPECT_FALSE(t.find("d1")->visible);
  EXPECT_FALSE(t.find("d2")->visible);

  ASSERT_TRUE(t.select(5));
  ASSERT_TRUE(t.click("pp"));
  EXPECT_TRUE(V::candle1_hit);
  EXPECT_TRUE(t.find("d1")->visible);
  // Two candles are one entry in held() with IconCount as their number, so placing the first
  // lowers the count from 2 to 1 and leaves the entry.
  EXPECT_EQ(V::IconCount, 1);
  EXPECT_EQ(t.held(), std::vector<int>{5});
  EXPECT_EQ(t.iconClip(5)->currentFrame(), 1) << "deselected";

  // Each placement deselects the icon, so the second candle has to be selected again.
  ASSERT_TRUE(t.select(5));
  ASSERT_TRUE(t.click("pp"));
  // candle_hit is set by the same tap as the second candle, before the wait begins.
  EXPECT_TRUE(V::candle2_hit && V::candle_hit);
  EXPECT_TRUE(t.held().empty()) << "the last candle takes the icon away";
  // The checks at 250 ms and 350 ms bracket the wait: the stage must still stand on 77 at the
  // first and be moving by the second.
  t.driver().advanceMs(250);
  EXPECT_EQ(t.stage()->currentFrame(), 77);
  // With input on, the player can close the spot during the wait, a case that has its own test
  // below.
  EXPECT_TRUE(t.inputOn()) << "the wait keeps input on";
  t.driver().advanceMs(100);
  EXPECT_GE(t.stage()->currentFrame(), 78);
  EXPECT_FALSE(t.inputOn());
  t.settle();
  EXPECT_EQ(t.stage()->currentFrame(), 91);
  EXPECT_TRUE(t.inputOn());
}

TEST(BowlCandle, OneCandleHeldLeavesTheBarAndTheSecondIsPlacedAfterItsPickup) {
  Table t;
  reach(77);
  t.giveCandles(1);
  t.show();
  ASSERT_TRUE(t.select(5));
  ASSERT_TRUE(t.click("pp"));
  EXPECT_TRUE(V::candle1_hit);
  // One candle of two does not finish the step, even though the bar is now empty.
  EXPECT_FALSE(V::candle_hit);
  EXPECT_TRUE(t.held().empty());
  EXPECT_EQ(V::IconCount, 0);

  t.giveCandles(1);  // the second copy, taken anew
  t.show();
  EXPECT_TRUE(t.find("d1")->visible) << "a placed candle shows at every later visit";
  EXPECT_FALSE(t.find("d2")->visible);
  ASSERT_TRUE(t.select(5));
  ASSERT_TRUE(t.click("pp"));
  EXPECT_TRUE(V::candle2_hit && V::candle_hit);
  t.settle();
  EXPECT_EQ(t.stage()->currentFrame(), 91);
}

TEST(BowlCandle, EveryTapOnTheBowlSoundsEvenWithAnotherItem) {
  Table t;
  reach(77);
  t.giveCandles(2);
  t.give(3);
  t.show();
  ASSERT_TRUE(t.select(3));
  // Drops the sounds made while setting up, so that the list holds those of this tap alone.
  t.driver().sound().clearCalls();
  ASSERT_TRUE(t.click("pp"));
  // Asserted rather than expected, because the next line reads the first entry.
  ASSERT_EQ(t.driver().sound().calls().size(), 1u);
  EXPECT_EQ(t.driver().sound().calls()[0].name, "numtext");
  EXPECT_FALSE(V::candle1_hit);
  EXPECT_EQ(V::IconCount, 2);
  EXPECT_EQ(t.iconClip(3)->currentFrame(), 2);
}

TEST(BowlCandle, ClosedDuringTheCandleWaitItReopensOnTheRedBowl) {
  Table t;
  reach(77);
  t.giveCandles(2);
  t.show();
  for (int copy = 0; copy < 2; ++copy) {
    ASSERT_TRUE(t.select(5));
    ASSERT_TRUE(t.click("pp"));
  }
  // No time has passed since the second tap, so the holder is removed while its wait is still
  // pending.
  t.level.level->removeChild(&t.holder());
  // Runs past the moment the wait would have ended. With its clip gone, it must not leave input
  // switched off.
  t.settle();
  EXPECT_TRUE(t.inputOn());
  t.show();
  // candle_hit was already set by the tap, so the new visit skips the animation and rests on its
  // last frame.
  EXPECT_EQ(t.stage()->currentFrame(), 91);
  EXPECT_FALSE(t.stage()->playing());
}

TEST(BowlCandle, TheRedBowlShowsTheWoodStageAtOnceWhichGivesWood1) {
  Table t;
  reach(91);
  t.give(40);
  Clip& holder = t.show();
  ASSERT_TRUE(t.press("redbowl"));
  EXPECT_TRUE(V::redbowl_taken);
  EXPECT_EQ(holder.currentFrame(), 2) << "without closing the spot";
  t.driver().advanceMs(Table::kTakeMs);
  // The newest item stands in front: 39 was taken after 40.
  EXPECT_EQ(t.held(), (std::vector<int>{39, 40}));

  // The same path prefix now leads into the wood stage, since the holder has changed frame.
  ASSERT_TRUE(t.click("ii"));
  EXPECT_FALSE(V::wood_hit) << "no item selected";
  ASSERT_TRUE(t.select(40));
  ASSERT_TRUE(t.click("ii"));
  EXPECT_TRUE(V::wood_hit);
  EXPECT_FALSE(t.inputOn());
  EXPECT_EQ(t.held(), std::vector<int>{39});
  t.settle();
  EXPECT_EQ(t.stage()->currentFrame(), 7);
  EXPECT_TRUE(t.inputOn());
  ASSERT_TRUE(t.press("wood1"));
  EXPECT_TRUE(V::wood1_taken);
  EXPECT_FALSE(t.find("wood1")->visible);
  t.driver().advanceMs(Table::kTakeMs);
  // Item 40 was used up and 41 came in before 39.
  EXPECT_EQ(t.held(), (std::vector<int>{41, 39}));
}

// open1 and open2 are hub 6's first two flaps too: a tap in either close-up passes the other's.
TEST(BowlCandle, SharesItsFirstAndSecondTapWithHub6sFlaps) {
  {
    Table t;
    Clip& flaps = t.show("L1ThreeFlapClueCloseup");
    ASSERT_TRUE(t.driver().click("level.prop.cc"));
    t.settle();
    // Makes sure the tap took effect on the flaps, so the next check does not rest on a tap that
    // did nothing.
    ASSERT_NE(flaps.currentFrame(), 1);
    t.show();
    EXPECT_EQ(t.stage()->currentFrame(), 2) << "opens without its cover step";
  }
  // The first Table has been destroyed with its block, so this half starts from a new game and not
  // from the flags set above.
  Table t;
  reach(40);
  t.show();
  ASSERT_TRUE(t.click("mm"));
  EXPECT_TRUE(V::open2);
  Clip& flaps = t.show("L1ThreeFlapClueCloseup");
  EXPECT_EQ(flaps.currentFrame(), 6) << "both of its first taps passed";
}

// The state clips of the spot's small picture show the furthest state the flags allow.
TEST(BowlCandleView, FollowsTheFlags) {
  struct Case {
    const char* state;
    bool bowl, candle1, candle2, candles, redbowl, wood, wood1;
    int frame;
    std::vector<const char*> shown, hidden;
  };
  const Case cases[] = {
      {"new", false, false, false, false, false, false, false, 1, {}, {}},
      {"bowl placed", true, false, false, false, false, false, false, 2, {}, {"d1", "d2"}},
      {"one candle", true, true, false, false, false, false, false, 2, {"d1"}, {"d2"}},
      {"both candles", true, true, true, true, false, false, false, 3, {"redbowl"}, {}},
      {"red bowl taken", true, true, true, true, true, false, false, 4, {}, {"wood1"}},
      {"wood used", true, true, true, true, true, true, false, 4, {"wood1"}, {}},
      {"wood1 taken", true, true, true, true, true, true, true, 4, {}, {"wood1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Table t;
    // Set one by one because reach() cannot express a single placed candle.
    V::bowl_hit = c.bowl;
    V::candle1_hit = c.candle1;
    V::candle2_hit = c.candle2;
    V::candle_hit = c.candles;
    V::redbowl_taken = c.redbowl;
    V::wood_hit = c.wood;
    V::wood1_taken = c.wood1;
    Clip& view = t.show("L1BowlCandleSpotView");
    EXPECT_EQ(view.currentFrame(), c.frame);
    EXPECT_FALSE(view.playing());
    // Names are listed only for frames that contain them, since the child is dereferenced
    // directly.
    for (const char* name : c.shown) { EXPECT_TRUE(view.child(name)->visible) << name; }
    for (const char* name : c.hidden) { EXPECT_FALSE(view.child(name)->visible) << name; }
  }
}

TEST(LighterFlameView, ShowsTheFlameOnceTheWickIsLit) {
  for (bool lit : {false, true}) {
    SCOPED_TRACE(lit);
    Table t;
    V::lighter_hit = lit;
    Clip& view = t.show("L1LighterFlameView");
    EXPECT_EQ(view.currentFrame(), lit ? 3 : 1);
    EXPECT_FALSE(view.playing());
  }
}

// Played on hub 3 as a player reaches it: spot m4.
using G = Hub3Driver;
// The spot's number, which is also the value TopCount holds while that spot is open.
constexpr int kTable = 4;

// Path of a part inside the zoomed holder's current stage, the counterpart of Table::at for a game
// played on the hub.
std::string inStage(const std::string& part) { return G::in(kTable, "stage." + part); }

TEST(BowlCandleSpot, OpensOnTheHolderAndKeepsItsProgressAcrossVisits) {
  G game;
  game.play();
  EXPECT_EQ(game.frameOf(G::spot(kTable) + ".view"), 1);
  EXPECT_EQ(game.frameOf(G::spot(kTable) + ".flame"), 1);
  ASSERT_TRUE(game.open(kTable));
  // The zoom is the holder itself, so its frame tells which stage is showing.
  EXPECT_EQ(game.frameOf(G::zoom(kTable)), 1);
  ASSERT_TRUE(game.click(inStage("cc")));
  game.advanceMs(500);
  EXPECT_EQ(game.frameOf(G::in(kTable, "stage")), 2);
  ASSERT_TRUE(game.closeZoom());
  EXPECT_TRUE(game.reachable(G::spot(kTable))) << "still to finish";
  ASSERT_TRUE(game.open(kTable));
  EXPECT_EQ(game.frameOf(G::in(kTable, "stage")), 2);
}

TEST(BowlCandleSpot, TheSmallPictureShowsTheStandTheCandlesAndTheFlame) {
  G game;
  game.play();
  V::bowl_hit = V::candle1_hit = V::lighter_hit = true;
  // The flags were changed behind the scene's back; coming back to the hub makes the pictures read
  // them.
  game.leaveAndComeBack();
  const std::string view = G::spot(kTable) + ".view";
  EXPECT_EQ(game.frameOf(view), 2);
  EXPECT_TRUE(game.find(view + ".d1")->visible);
  EXPECT_FALSE(game.find(view + ".d2")->visible);
  // The flame is a clip apart from the view and follows lighter_hit alone, while the view follows
  // the bowl and the candles.
  EXPECT_EQ(game.frameOf(G::spot(kTable) + ".flame"), 3);
}

TEST(BowlCandleSpot, AResumeOnTheFinishedSpotShowsTheWoodStageWithoutItsPrize) {
  G game;
  game.play();
  reach(91);
  V::redbowl_taken = V::wood_hit = V::wood1_taken = true;
  // Marks the table as the open spot, so the return finds its close-up open.
  V::TopCount = kTable;
  game.leaveAndComeBackWithSpotOpen();
  EXPECT_EQ(game.frameOf(G::spot(kTable)), 2);
  EXPECT_EQ(game.frameOf(G::zoom(kTable)), 3);
  EXPECT_EQ(game.frameOf(G::in(kTable, "stage")), 7);
  EXPECT_FALSE(game.find(inStage("wood1"))->visible);
  // A finished spot can still be closed when a resume opened it, and only then is it checked to be
  // inert.
  ASSERT_TRUE(game.closeZoom());
  EXPECT_FALSE(game.clip(G::spot(kTable))->buttonMode) << "finished";
}

TEST(BowlCandleArt, EveryControlAndPrizeCanBeTapped) {
  struct Case {
    int reached;  // first-stage flags set before this frame
    bool redbowl, wood;
    const char* part;
  };
  // One game serves all rows, so they must stay in order of progress: reach() cannot take a flag
  // back.
  const Case cases[] = {
      {1, false, false, "cc"},       {2, false, false, "w2"},   {3, false, false, "w3"},
      {40, false, false, "mm"},      {41, false, false, "mm1"}, {62, false, false, "tt"},
      {76, false, false, "ss"},      {77, false, false, "pp"},  {91, false, false, "redbowl"},
      {91, true, false, "ii"},       {91, true, true, "wood1"},
  };
  G game;
  game.play();
  EXPECT_TRUE(tappable(game, G::spot(kTable)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    reach(c.reached);
    V::redbowl_taken = c.redbowl;
    V::wood_hit = c.wood;
    ASSERT_TRUE(game.open(kTable));
    EXPECT_TRUE(tappable(game, G::back()));
    EXPECT_TRUE(tappable(game, inStage(c.part)));
    // The next row's flags take effect only when the close-up is opened again.
    ASSERT_TRUE(game.closeZoom());
  }
}

}  // namespace
}  // namespace vel::test
