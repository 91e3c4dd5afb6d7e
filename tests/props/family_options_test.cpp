// The options a prop's table can switch on: each changes one step of its
// family, and leaving it out keeps the family's plain behaviour.
#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>

#include "engine/inventory/inventory.h"
#include "props/code_lock.h"
#include "props/flag_view.h"
#include "props/item_pickup.h"
#include "props/spot_closeup.h"
#include "props/spot_host.h"
#include "props_fixture.h"

namespace vel::test {
namespace {

TEST(CloseupOptions, AStagePassesOnItsOwnFlagOrOnAnotherAndSkipsToItsLabel) {
  // tapped and other are the starting values of the two flags; usePassedBy tells whether the stage
  // names other as its passedBy.
  struct Case {
    const char* what;
    bool tapped, other;
    bool usePassedBy;
    int frame;
  };
  // A stage that names passedBy ignores its own flag: the second row has tapped set and stays on
  // 1. With no passedBy its own flag is enough, as in the last row. A passed stage goes to skipTo,
  // label end on frame 3, and not to frame 2 of its move.
  const Case cases[] = {
      {"nothing set", false, false, true, 1},
      {"its tap's flag, when it passes on another", true, false, true, 1},
      {"the other flag", false, true, true, 3},
      {"its own flag", true, false, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PropFixture f;
    bool tapped = c.tapped, other = c.other;
    auto art = timeline(3, {part("cc", 1, 1, 0)});
    // Gives skipTo a label to find; the frame it lands on comes from here.
    art->labels = {{"end", 3}};
    auto& closeup = f.add<SpotCloseup>(art, CloseupStages{{.frame = 1,
                                                           .flag = &tapped,
                                                           .need = Tap{.control = "cc"},
                                                           .move = StopOn{2},
                                                           .passedBy = c.usePassedBy ? &other : nullptr,
                                                           .skipTo = "end"},
                                                          {.frame = 2},
                                                          {.frame = 3}});
    EXPECT_EQ(closeup.currentFrame(), c.frame);
  }
}

// armedBy points at a flag that is already set or unset when the close-up is built; the same tap
// is tried both ways.
TEST(CloseupOptions, AnUnarmedControlIsOnlyAPictureUntilItsFlagIsSet) {
  for (bool armed : {false, true}) {
    SCOPED_TRACE(armed);
    PropFixture f;
    bool done = false, arming = armed;
    auto& closeup = f.add<SpotCloseup>(
        timeline(2, {part("mc", 1, 1, 0)}),
        CloseupStages{{.frame = 1, .flag = &done, .need = Tap{.control = "mc", .armedBy = &arming}, .move = StopOn{2}},
                      {.frame = 2}});
    // Unarmed, the clip does not even present itself as a button.
    EXPECT_EQ(f.find("mc")->buttonMode, armed);
    // The result is ignored because the unarmed tap may not land; the flag and the frame below
    // tell the two cases apart.
    f.click("mc");
    EXPECT_EQ(done, armed);
    EXPECT_EQ(closeup.currentFrame(), armed ? 2 : 1);
  }
}

TEST(CloseupOptions, AFadeOutStartsFromTheDrawnLookAndEndsClear) {
  PropFixture f;
  bool tapped = false;
  // The lock layer spans both frames, so its faded look can still be read after the close-up has
  // moved to frame 2.
  auto& closeup = f.add<SpotCloseup>(timeline(2, {part("cc", 1, 1, 0), part("lock", 1, 2, 100)}),
                                     CloseupStages{{.frame = 1,
                                                    .flag = &tapped,
                                                    .need = Tap{.control = "cc"},
                                                    .move = FadeStep{.layer = "lock", .to = 0.0, .next = 2}},
                                                   {.frame = 2}});
  EXPECT_EQ(f.find("lock")->alpha, 1) << "drawn, not cleared, while it waits";
  ASSERT_TRUE(f.click("cc"));
  // Part of the way through, hence an alpha strictly between 0 and 1; the next 200 ms complete the
  // fade and the move to frame 2.
  f.driver().advanceMs(200);
  EXPECT_GT(f.find("lock")->alpha, 0);
  EXPECT_LT(f.find("lock")->alpha, 1);
  f.driver().advanceMs(200);
  EXPECT_EQ(closeup.currentFrame(), 2);
  EXPECT_EQ(f.find("lock")->alpha, 0);
}

// An item wanted at two places: its first use leaves it in the bar,
// deselected, and faded out there only when the stage dims it.
TEST(CloseupOptions, TheFirstOfTwoUsesDimsTheIconOnlyWhenAsked) {
  for (bool dims : {true, false}) {
    SCOPED_TRACE(dims);
    PropFixture f;
    f.give(3);
    // first is both the stage's flag and one of the item's two places. The use fills it while
    // second stays empty, so item 3 is still wanted and remains in the bar.
    bool first = false, second = false;
    f.add<SpotCloseup>(
        timeline(4, {part("w1", 1, 1, 0)}),
        CloseupStages{{.frame = 1,
                       .flag = &first,
                       .need = ItemUse{.control = "w1", .item = 3, .places = {&first, &second}, .dimsIcon = dims},
                       .move = Stretch{.from = 2, .next = 4}},
                      {.frame = 4}});
    ASSERT_TRUE(f.select(3));
    ASSERT_TRUE(f.click("w1"));
    // Exactly one item, still held: a use that was the last would have taken it out.
    EXPECT_EQ(f.held(), std::vector<int>{3});
    EXPECT_EQ(f.icon(3)->currentFrame(), 1) << "deselected";
    EXPECT_EQ(f.icon(3)->alpha, dims ? 0 : 1);
    // Enough for the stretch from 2 to 4 to end, which is when a dimmed icon comes back.
    f.driver().advanceFrames(3);
    EXPECT_EQ(f.icon(3)->alpha, 1) << "back once the step is done";
  }
}

// Unlike a use shared between two places, this one names a single place and keepsItem is what
// leaves the item in the bar. Its icon is hidden for the length of the stretch.
TEST(CloseupOptions, AKeptItemStaysHeldAndHiddenUntilTheStretchEnds) {
  PropFixture f;
  f.give(3);
  bool used = false;
  auto& closeup = f.add<SpotCloseup>(timeline(4, {part("w1", 1, 1, 0)}),
                                     CloseupStages{{.frame = 1,
                                                    .flag = &used,
                                                    .need = ItemUse{.control = "w1", .item = 3, .keepsItem = true},
                                                    .move = Stretch{.from = 2, .next = 4}},
                                                   {.frame = 4}});
  ASSERT_TRUE(f.select(3));
  ASSERT_TRUE(f.click("w1"));
  EXPECT_TRUE(used);
  // Held in the list though its icon is invisible, so the list and the icon's alpha have to be
  // checked apart.
  EXPECT_EQ(f.held(), std::vector<int>{3});
  EXPECT_EQ(f.icon(3)->alpha, 0);
  EXPECT_FALSE(f.inputOn());
  f.driver().advanceFrames(3);
  EXPECT_EQ(closeup.currentFrame(), 4);
  EXPECT_EQ(f.icon(3)->alpha, 1);
  EXPECT_TRUE(f.inputOn());
}

TEST(CloseupOptions, PickupsAreLiveOnTheirOwnStageOnlyWhenItSaysSo) {
  for (bool own : {false, true}) {
    SCOPED_TRACE(own);
    PropFixture f;
    // opened starts set, so stage 1 is passed at once and the close-up opens on frame 2. The art
    // shows a on both frames, while its pick-up row belongs to stage 1.
    bool opened = true, early = false, late = false;
    f.add<SpotCloseup>(
        timeline(2, {part("a", 1, 2, 0), part("b", 2, 2, 100)}),
        CloseupStages{
            {.frame = 1, .flag = &opened, .move = StopOn{2}, .pickups = {{.name = "a", .item = 2, .taken = &early}}},
            {.frame = 2, .pickups = {{.name = "b", .item = 4, .taken = &late}}, .ownPickupsOnly = own}});
    EXPECT_TRUE(f.find("a")->visible);
    // The result is ignored: with ownPickupsOnly the picture of a is visible but must not be
    // taken.
    f.press("a");
    EXPECT_EQ(early, !own) << "another stage's pick-up shown on this frame";
    // Lets a take that did happen finish, so that it cannot get in the way of pressing b.
    f.driver().advanceMs(3000);  // the take's picture
    EXPECT_TRUE(f.press("b"));
    EXPECT_TRUE(late);
  }
}

// A hub that records the spots its props retire.
class RecordingHub : public Clip, public SpotHost {
 public:
  using Clip::Clip;
  // Appends each call, so comparing the whole list also catches a spot retired twice or too early.
  void retireSpot(int spot) override { retired.push_back(spot); }
  void closeSpot() override {}
  std::vector<int> retired;
};

TEST(PickupOptions, TheCalledMarkerMovesOntoTheTakeAndTheSpotRetiresOnceEveryRowNamingItIsTaken) {
  // Builds the level by hand: the hub goes in the level and the prop in the hub, so the prop finds
  // its host among its parents, and the marker sits beside the hub.
  PropFixture f;
  auto hub = std::make_shared<RecordingHub>(timeline(1, {}));
  hub->name = "hub";
  f.level.level->addChild(hub);
  auto marker = std::make_shared<Clip>(timeline(1, {}));
  marker->name = "called1";
  f.level.level->addChild(marker);
  bool one = false, two = false;
  // An int here, while the row test below passes a double: the count's pointer accepts either
  // type.
  int copies = 0;
  auto holder =
      std::make_shared<ItemPickup>(timeline(1, {part("pt1", 1, 1, 40, 50), part("pt2", 1, 1, 200)}),
                                   std::vector<PickupRow>{{.name = "pt1",
                                                           .item = 2,
                                                           .taken = &one,
                                                           .kind = TakenCounted{.count = &copies},
                                                           .marksCalled1 = true,
                                                           .retiresSpot = 5},
                                                          {.name = "pt2", .item = 4, .taken = &two, .retiresSpot = 5}});
  holder->name = "prop";
  // The hub stays at 0, 0, so pt1 at 40, 50 inside the prop lies at 300 + 40 = 340 and 120 + 50 =
  // 170 in the level, where the marker has to land.
  holder->x = 300;
  holder->y = 120;
  hub->addChild(holder);
  ASSERT_TRUE(f.driver().press("level.hub.prop.pt1"));
  EXPECT_EQ(copies, 1) << "an integer count";
  EXPECT_EQ(marker->x, 340);
  EXPECT_EQ(marker->y, 170);
  EXPECT_TRUE(hub->retired.empty()) << "pt2 is still there";
  f.driver().advanceMs(3000);  // the take's picture
  // With this take both rows that name spot 5 are taken, and the hub is told once.
  ASSERT_TRUE(f.driver().press("level.hub.prop.pt2"));
  EXPECT_EQ(hub->retired, std::vector<int>{5});
}

// The rows that made no sense are no longer refused at load: they cannot be
// written. A counted pick-up has no remover, no frame to go to and is never
// taken back; a panel product is neither counted nor removed; a counted use
// names both its places.
template <class T>
concept NamesARemover = requires(T row) { row.remover; };
// Like its neighbours, it is true when an object of type T has the member and false, without a
// build error, when it has not.
template <class T>
concept GoesToAFrame = requires(T row) { row.advanceTo; };
template <class T>
concept IsTakenBack = requires(T row) { row.clearedAfter; };
template <class T>
concept IsCounted = requires(T row) { row.count; };
// Shows first that the concepts do find the members on a type that has them; a misspelt member
// name would otherwise make the negative checks below pass for nothing.
static_assert(NamesARemover<TakenOnce> && GoesToAFrame<TakenOnce> && IsTakenBack<TakenOnce>);
// Giving a counted pick-up one of these members stops the build here, before any test runs.
static_assert(!NamesARemover<TakenCounted> && !GoesToAFrame<TakenCounted> && !IsTakenBack<TakenCounted>);
static_assert(!NamesARemover<PanelProduct> && !IsCounted<PanelProduct>);
// With no default constructor, leaving the places out of a table does not compile.
static_assert(!std::is_default_constructible_v<CountedUse>, "a counted use names both its places");

TEST(PickupOptions, RowsThatMakeNoSenseAreNamed) {
  bool taken = false, other = false;
  double count = 0;
  // An empty problem means that the row is accepted.
  struct Case {
    PickupRow row;
    std::string problem;
  };
  // Of these rows just the one without a taken flag is reported, with the pick-up's name in the
  // message. The others cover the kinds with their options, including a counted row with a group
  // remover and a single take cleared by two flags.
  const Case cases[] = {
      {{.name = "a", .item = 1, .taken = &taken, .kind = TakenOnce{.remover = "keyfun"}}, ""},
      {{.name = "a",
        .item = 1,
        .taken = &taken,
        .kind = TakenCounted{.count = &count, .group = {&other}, .groupRemover = "x"}},
       ""},
      {{.name = "a", .item = 1}, "pick-up a has no taken flag"},
      {{.name = "a", .item = 1, .taken = &taken, .kind = PanelProduct{6}}, ""},
      {{.name = "a", .item = 1, .taken = &taken, .kind = TakenOnce{.clearedAfter = {&taken, &other}}}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(pickupRowProblem(c.row), c.problem);
}

TEST(FlagView, ShowsTheFrameOfTheLastSetFlagWithItsParts) {
  // Starting values of the three flags, the frame the view should show and whether pt1 is visible
  // there.
  struct Case {
    bool first, second, taken;
    int frame;
    bool partShown;
  };
  // The last set flag in table order wins, with no need for the earlier ones: the fourth row has
  // second alone and still shows frame 3. That row also sets taken, which hides pt1.
  const Case cases[] = {{false, false, false, 1, true},
                        {true, false, false, 2, true},
                        {true, true, false, 3, true},
                        {false, true, true, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    PropFixture f;
    bool first = c.first, second = c.second, taken = c.taken;
    auto art = timeline(3, {part("pt1", 3, 3, 0)});
    // The second row of the view gives its frame as this label, the first as a plain number; both
    // forms have to work.
    art->labels = {{"end", 3}};
    auto& view = f.add<FlagView>(art, FlagViewTable{.frames = {{.flag = &first, .frame = 2},
                                                               {.flag = &second, .frame = "end",
                                                                .parts = {{.name = "pt1", .hiddenBy = &taken}}}}});
    EXPECT_EQ(view.currentFrame(), c.frame);
    EXPECT_FALSE(view.playing());
    // The art places pt1 on frame 3 alone, so on the other frames there is nothing to find.
    if (c.frame == 3) {
      EXPECT_EQ(f.find("pt1")->visible, c.partShown);
    }
  }
}

TEST(FlagView, SendsItsNamedChildInsteadOfItself) {
  for (bool set : {false, true}) {
    SCOPED_TRACE(set);
    PropFixture f;
    bool open = set;
    // A child clip with frames of its own, separate from the two frames of the view that holds it.
    ChildPlacement face = digit("mm", 1, 2, 0);
    auto& view = f.add<FlagView>(timeline(2, {face}),
                                 FlagViewTable{.frames = {{.flag = &open, .frame = 2}}, .child = "mm"});
    auto* mm = f.driver().clip(f.at("mm"));
    ASSERT_NE(mm, nullptr);
    // Frame 2 exists in the view as well, so staying on 1 proves that the flag's frame went to the
    // child.
    EXPECT_EQ(view.currentFrame(), 1);
    EXPECT_EQ(mm->currentFrame(), set ? 2 : 1);
    EXPECT_FALSE(mm->playing()) << "the child rests on its frame";
  }
}

// A lock with a cover of another name, a played opening in place of the plain
// open frame, a sound per step and the bar's change as it opens.
TEST(CodeLockOptions, ALockWithAPlayedOpeningKeepsInputOnThroughTheDelayAndOffThroughTheOpening) {
  // Six frames: the cover mc on 1, the digits on 2, the opening played from 3, and the prize on 6,
  // labelled end. The look names the frame where the opening stops, and the prize can be pressed
  // there.
  PropFixture f;
  bool solved = false, taken = false;
  f.give(5);
  auto art = timeline(6, {part("mc", 1, 1, 0), digit("d1", 2, 2, 0), part("pt1", 6, 6, 0)});
  art->labels = {{"end", 6}};
  auto& lock = f.add<CodeLock>(
      art, LockTable{.solution = EnteredAnswer{.answer = DigitFrames{{2}}, .stepSound = "click", .bar = ItemLeaves{5}},
                     .solved = &solved,
                     .cover = Cover{.control = "mc"},
                     .opening = {.look = "end", .played = PlayedOpening{.from = 3, .input = InputOffUntil{5}}},
                     .prize = {{.name = "pt1", .item = 2, .taken = &taken}}});
  ASSERT_TRUE(f.click("mc"));
  ASSERT_EQ(lock.currentFrame(), CodeLock::kFaceFrame);
  // d1 goes from 1 to 2, which is the whole answer, so this one tap solves the lock.
  ASSERT_TRUE(f.click("d1"));
  EXPECT_TRUE(solved);
  EXPECT_EQ(std::ranges::count(f.held(), 5), 0) << "the bar's change runs as the answer is entered";
  // With a played opening the delay itself does not block input; the block starts with the first
  // played frame.
  EXPECT_TRUE(f.inputOn());
  // Just past the delay, so the opening has started at frame 3 or a little beyond.
  f.driver().advanceMs(CodeLock::kOpeningDelayMs + 10);
  EXPECT_GE(lock.currentFrame(), 3);
  EXPECT_FALSE(f.inputOn());
  // From frame 3 three frames reach 6. The fourth shows that the lock rests there and does not run
  // on.
  f.driver().advanceFrames(4);
  EXPECT_EQ(lock.currentLabel(), "end");
  EXPECT_FALSE(lock.playing());
  // InputOffUntil{5} ends the block at frame 5, one before the end, so the prize can be taken once
  // it shows.
  EXPECT_TRUE(f.inputOn());
  EXPECT_TRUE(f.press("pt1"));
  EXPECT_TRUE(taken);
}

}  // namespace
}  // namespace vel::test
