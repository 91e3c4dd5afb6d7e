// Level 3's close-ups in steps, played: each stage waits for its tap or its
// selected item, the stretches run with input off, a revisit stops on the
// first stage not done, the last take retires the spot; the views follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level3_driver.h"
#include "props/listed_scene_hub.h"

namespace vel::test {
namespace {

using V = MyVar3;

// One stage of a close-up: the target to click, what it needs and the flag it sets. The test both
// drives and checks a stage from these four values.
struct Step {
  const char* target;
  int item;  // 0: a tap
  bool* flag;
  int played;  // frames of its stretch; 0: none
};
// A reward left once the stages are done. The clue rows have none.
struct Take {
  const char* name;
  int item;
  bool* taken;
};
struct Member {
  const char* name;
  int hub, spot;
  std::vector<Step> steps;
  std::vector<Take> takes;
  // True where the last take retires the spot. The three clue rows give no reward and stay live
  // after their last stage.
  bool retiresItself;
  // Applied before the hub is entered, since the stage a close-up opens on depends on these flags.
  std::vector<std::pair<bool*, bool>> before{};  // flags set elsewhere, as this play needs them
};

// Built on the first call and kept for the whole run, so references to its rows stay valid. Tests
// take rows 1 and 5 by index. The rows share one game and depend on their order: the burner rig
// sets krosin1_hitted and fire1_hitted so that its items are dropped, and the heating row has to
// clear them again or its first two stages would count as done. The pipe row sets open4 because
// its last stage waits for the lever.
const std::vector<Member>& members() {
  static const std::vector<Member> rows = {
      {"burner rig", 2, 3,
       {{"mc", 4, &V::pump_hitted, 0}, {"mc1", 0, &V::open6, 0}, {"mc2", 16, &V::krosin_hitted, 6},
        {"mc3", 0, &V::open8, 0}, {"mc4", 0, &V::open9, 4}, {"mc5", 7, &V::fire_hitted, 5},
        {"mc6", 10, &V::rrr_hitted, 33}, {"mc7", 13, &V::gel_hitted, 48}},
       {{"pt1", 17, &V::water_taken}}, true,
       // The stove had the kerosene and the matchstick first: here they leave the bar.
       {{&V::krosin1_hitted, true}, {&V::fire1_hitted, true}}},
      {"four-step device", 3, 6,
       {{"mc", 27, &V::needle_hitted, 0}, {"mc1", 28, &V::wire_hitted, 3}, {"mc2", 29, &V::battery_hitted, 0},
        {"mc3", 3, &V::tab_hitted, 3}},
       {{"pt1", 30, &V::fit_taken}}, true},
      {"bruss1 clue", 4, 1, {{"mc", 19, &V::bruss1_hitted, 14}}, {}, false},
      {"seen-3 clue", 4, 3,
       {{"mc", 24, &V::cotton_hitted, 0}, {"mc1", 23, &V::flower_hitted, 0}, {"mc2", 40, &V::iron1_hitted, 5},
        {"mc3", 0, &V::seen_3, 0}},
       {}, false},
      {"heating", 4, 4,
       {{"mc", 16, &V::krosin1_hitted, 30}, {"mc1", 7, &V::fire1_hitted, 46}, {"mc6", 34, &V::sets_hitted, 0},
        {"mc7", 33, &V::steel_hitted, 6}},
       {{"pt1", 35, &V::hot_taken}}, true,
       {{&V::krosin1_hitted, false}, {&V::fire1_hitted, false}}},
      {"pipe and coolant", 5, 4,
       {{"mc", 8, &V::pipe_hitted, 0}, {"mc1", 5, &V::non_hitted, 0}, {"mc2", 0, &V::open5, 41}},
       {{"pt1", 10, &V::cool_taken}}, true, {{&V::open4, true}}},
      {"knife clue", 5, 2, {{"mc", 41, &V::nife_hitted, 20}}, {}, false},
      {"pump", 6, 1, {{"mc", 0, &V::open1, 3}}, {{"pt1", 4, &V::pump_taken}}, true},
  };
  return rows;
}

// Big enough for a finger and clear of the wrapper's back button.
void expectTappable(Level3Driver& game, int hub, const std::string& path) {
  SCOPED_TRACE(path);
  const Rect box = game.find(path)->getBounds(nullptr);
  // Measured from the hub's own back button and not from fixed numbers, so it follows that hub's
  // layout.
  const Rect back = game.find(Level3Driver::back(hub))->getBounds(nullptr);
  EXPECT_GE(std::min(box.width, box.height), 40);
  EXPECT_TRUE(box.right() <= back.x || box.bottom() <= back.y) << "under the back button";
  EXPECT_TRUE(game.reachable(path));
}

// The helpers find a close-up by its row and reopen it, the step that makes a close-up work out
// its stage from the flags alone.
class L3StepCloseups : public ::testing::Test, public Level3Driver {
 protected:
  void SetUp() override { play(); }
  static std::string closeup(const Member& m, const std::string& part = "") {
    return zoom(m.hub, m.spot) + ".zoom" + (part.empty() ? "" : "." + part);
  }
  bool live(int k, int spot) { return dynamic_cast<ListedSceneHub*>(find(hub(k)))->live(spot); }
  // Closing comes first because an open spot has to be left before it can be opened again.
  void reopen(const Member& m) {
    ASSERT_TRUE(closeZoom(m.hub));
    ASSERT_TRUE(open(m.hub, m.spot));
  }
};

TEST_F(L3StepCloseups, EachStageWaitsForItsTapOrItemPlaysWithInputOffAndARevisitGoesOnFromThere) {
  for (const Member& m : members()) {
    SCOPED_TRACE(m.name);
    for (auto [flag, value] : m.before) *flag = value;
    walkTo(m.hub);
    // Opened once per row here; after that each stage ends with a reopening, so the next one
    // starts from the saved flags and not from where the clip happened to stop.
    ASSERT_TRUE(open(m.hub, m.spot));
    for (const Step& step : m.steps) {
      SCOPED_TRACE(step.target);
      ASSERT_NO_FATAL_FAILURE(expectTappable(*this, m.hub, closeup(m, step.target)));
      // A stage with an item is clicked twice, first with the item held but not selected, which
      // must change nothing, then with it selected. A plain tap stage skips this.
      if (step.item > 0) {
        give(step.item);
        EXPECT_TRUE(click(closeup(m, step.target)));
        EXPECT_FALSE(*step.flag) << "nothing selected";
        ASSERT_TRUE(select(step.item));
      }
      ASSERT_TRUE(click(closeup(m, step.target)));
      EXPECT_TRUE(*step.flag);
      // No item survives its use here, even the two that serve two places, because their other use
      // already counts as done.
      if (step.item > 0) { EXPECT_FALSE(holds(step.item)); }
      if (step.played > 0) {
        EXPECT_FALSE(inputOn()) << "while the stretch plays";
        // The exact length of the stretch: after an item such as the one for mc7 it takes 48
        // frames before input has to be back.
        advanceFrames(step.played);
      }
      EXPECT_TRUE(inputOn());
      // The next stage's target is looked up on the reopened clip, so a revisit that stopped too
      // early or too late would fail there. After the last stage the same holds for the reward.
      reopen(m);
    }
    for (const Take& take : m.takes) {
      ASSERT_TRUE(find(closeup(m, take.name))->visible);
      ASSERT_NO_FATAL_FAILURE(expectTappable(*this, m.hub, closeup(m, take.name)));
      // Taken before the press, while the reward still lies in its place.
      const Point at = find(closeup(m, take.name))->localToGlobal(Point{0, 0});
      ASSERT_TRUE(press(closeup(m, take.name)));
      EXPECT_TRUE(*take.taken);
      EXPECT_FALSE(find(closeup(m, take.name))->visible);
      const DisplayObject* marker = find("red.level.called1");
      EXPECT_EQ((Point{marker->x, marker->y}), at);
      advanceMs(kTakeMs);
      EXPECT_TRUE(holds(take.item));
    }
    // Checked before going back, so the spot has to retire at the take and not when the close-up
    // shuts.
    EXPECT_EQ(live(m.hub, m.spot), !m.retiresItself);
    EXPECT_EQ(zoomFrame(m.hub, m.spot), 2) << "open until the back button";
    ASSERT_TRUE(closeZoom(m.hub));
  }
}

TEST_F(L3StepCloseups, AWrongItemDoesNothingAndALaterStagesItemCannotBeUsedEarly) {
  const Member& device = members()[1];
  walkTo(3);
  // Both items are held from the start, so the refusal below comes from the order of the stages
  // and not from a missing item.
  give(28);  // the wire, the second stage's item
  give(27);
  ASSERT_TRUE(open(3, 6));
  ASSERT_TRUE(select(28));
  EXPECT_TRUE(click(closeup(device, "mc")));
  EXPECT_FALSE(V::needle_hitted);
  EXPECT_TRUE(holds(28));
  EXPECT_EQ(clip(icon(28))->currentFrame(), 2) << "still selected";
  // The second target does not exist on the first stage, so the wire has nothing to be used on
  // until the needle is in.
  EXPECT_FALSE(exists(closeup(device, "mc1"))) << "its stage has not come";
  ASSERT_TRUE(select(27));
  ASSERT_TRUE(click(closeup(device, "mc")));
  EXPECT_TRUE(V::needle_hitted);
  EXPECT_TRUE(exists(closeup(device, "mc1")));
}

// The kerosene and the matchstick serve the burner rig and the stove: the
// first use keeps the item (unseen while its stretch plays), the second drops it.
TEST_F(L3StepCloseups, TheTwoUseItemsStayForTheirSecondUseInEitherOrder) {
  // One place where an item is used, with the length of the stretch that follows.
  struct Use {
    int hub, spot;
    const char* target;
    int played;
  };
  struct Case {
    int item;
    // Matches places by position: entry k is the flag that a use at place k sets. Swapping one
    // array without the other would check the wrong flag.
    bool* placeFlags[2];
    Use places[2];  // in play order
  };
  const Use rigKerosene{2, 3, "mc2", 6}, rigMatch{2, 3, "mc5", 5};
  const Use stoveKerosene{4, 4, "mc", 30}, stoveMatch{4, 4, "mc1", 46};
  // Each item is tried in both orders, since the place visited first must keep it and the second
  // must drop it, whichever hub that is.
  const Case cases[] = {
      {16, {&V::krosin_hitted, &V::krosin1_hitted}, {rigKerosene, stoveKerosene}},
      {16, {&V::krosin1_hitted, &V::krosin_hitted}, {stoveKerosene, rigKerosene}},
      {7, {&V::fire_hitted, &V::fire1_hitted}, {rigMatch, stoveMatch}},
      {7, {&V::fire1_hitted, &V::fire_hitted}, {stoveMatch, rigMatch}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.item) + " first at hub " + std::to_string(c.places[0].hub));
    // The reset changes the flags but not the scene on screen, so the hub is entered again to lay
    // it out from the new values.
    MyVar3::reset_fun();
    walkTo(1);
    reenter();
    // Each place brought to the stage that wants the item.
    V::pump_hitted = V::open6 = V::open8 = V::open9 = true;
    // At both places the match comes after the kerosene, so its cases start with the kerosene
    // used. For the kerosene cases these two flags must stay clear, as they are what is being
    // tested.
    if (c.item == 7) V::krosin_hitted = V::krosin1_hitted = true;
    give(c.item);
    for (int k = 0; k < 2; ++k) {
      const Use& u = c.places[k];
      walkTo(u.hub);
      reenter();
      ASSERT_TRUE(open(u.hub, u.spot));
      ASSERT_TRUE(select(c.item));
      ASSERT_TRUE(click(zoom(u.hub, u.spot) + ".zoom." + u.target));
      EXPECT_TRUE(*c.placeFlags[k]);
      // Steps into the stretch by one frame before the icon is read; the rest of it, played - 1
      // frames, follows. For the stove's kerosene that is 1 + 29 = 30.
      advanceFrames(1);
      if (k == 0) { EXPECT_EQ(clip(icon(c.item))->alpha, 0) << "unseen while its stretch plays"; }
      advanceFrames(u.played - 1);
      EXPECT_TRUE(inputOn());
      // Held after the first use and gone after the second.
      EXPECT_EQ(holds(c.item), k == 0);
      if (k == 0) {
        // Visible and deselected, so the player has to select it again at the second place.
        EXPECT_EQ(clip(icon(c.item))->alpha, 1) << "back for its second use";
        EXPECT_EQ(clip(icon(c.item))->currentFrame(), 1);
      }
      ASSERT_TRUE(closeZoom(u.hub));
    }
  }
}

TEST_F(L3StepCloseups, ThePipesValveWaitsForTheLeverAndTheLeverRetiresItsSpotAtTheTap) {
  const Member& pipe = members()[5];
  // Brings the close-up to its third stage, with the lever's flag open4 still unset.
  V::pipe_hitted = V::non_hitted = true;
  walkTo(5);
  ASSERT_TRUE(open(5, 4));
  // The click lands, but without open4 it sets no flag and starts no stretch, so input stays on.
  ASSERT_TRUE(click(closeup(pipe, "mc2")));
  EXPECT_FALSE(V::open5);
  EXPECT_TRUE(inputOn());
  ASSERT_TRUE(closeZoom(5));

  // Skips the lever's own item, so spot 5 opens at the stage where mc1 can be tapped.
  V::liver_hitted = true;
  ASSERT_TRUE(open(5, 5));
  ASSERT_TRUE(click(zoom(5, 5) + ".zoom.mc1"));
  EXPECT_TRUE(V::open4);
  EXPECT_FALSE(live(5, 5)) << "retired at the tap";
  // Timing from the tap: still on frame 2 with the flag set, input off one frame later, and back
  // on after two more, on "end".
  EXPECT_EQ(clip(zoom(5, 5) + ".zoom")->currentFrame(), 2) << "the stretch starts on the next frame";
  advanceFrames(1);
  EXPECT_FALSE(inputOn());
  advanceFrames(2);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(clip(zoom(5, 5) + ".zoom")->currentLabel(), "end");
  ASSERT_TRUE(closeZoom(5));
  EXPECT_EQ(clip(zoom(5, 5) + ".view")->currentLabel(), "end");

  ASSERT_TRUE(open(5, 4));
  ASSERT_TRUE(click(closeup(pipe, "mc2")));
  EXPECT_TRUE(V::open5);
  // The length given in the pipe's row; after it the reward must be free to press.
  advanceFrames(41);
  EXPECT_TRUE(reachable(closeup(pipe, "pt1")));
}

// Each view shows the frame of the last of its flags that is set, and the
// item it shows goes once taken.
TEST_F(L3StepCloseups, TheViewsFollowTheirFlags) {
  // One set of flags and the frame that the small view must show for it.
  struct Case {
    int hub, spot;
    std::vector<bool*> set;
    const char* label;  // "": frame 1
    int frame;
    bool* itemTaken;  // the view's item, hidden once this is set; nullptr: none
  };
  // Several rows leave out earlier flags on purpose. With fire_hitted and rrr_hitted alone the
  // rig's view shows frame 4, so it is the latest flag that decides and not how many are set. Some
  // flags do not move a view: krosin1_hitted alone leaves the stove on frame 1.
  const Case cases[] = {
      {2, 3, {}, "", 1, nullptr},
      {2, 3, {&V::pump_hitted, &V::krosin_hitted, &V::fire_hitted}, "", 3, nullptr},
      {2, 3, {&V::fire_hitted, &V::rrr_hitted}, "", 4, nullptr},
      {2, 3, {&V::rrr_hitted, &V::gel_hitted}, "end", 5, &V::water_taken},
      {4, 1, {&V::bruss1_hitted}, "end", 3, nullptr},
      {4, 3, {&V::cotton_hitted}, "", 3, nullptr},
      {4, 3, {&V::cotton_hitted, &V::flower_hitted, &V::iron1_hitted, &V::seen_3}, "", 4, nullptr},
      {4, 4, {&V::krosin1_hitted}, "", 1, nullptr},
      {4, 4, {&V::fire1_hitted}, "", 3, nullptr},
      {4, 4, {&V::fire1_hitted, &V::sets_hitted}, "dd", 4, nullptr},
      {4, 4, {&V::sets_hitted, &V::steel_hitted}, "end", 5, &V::hot_taken},
      {5, 5, {&V::liver_hitted}, "s1", 3, nullptr},
      {5, 5, {&V::liver_hitted, &V::open4}, "end", 5, nullptr},
      {5, 4, {&V::pipe_hitted}, "s1", 3, nullptr},
      {5, 4, {&V::pipe_hitted, &V::non_hitted}, "s2", 4, nullptr},
      {5, 4, {&V::non_hitted, &V::open5}, "s3", 6, &V::cool_taken},
      {5, 2, {&V::nife_hitted}, "end", 3, nullptr},
      {6, 4, {}, "", 1, &V::book_taken},
      {6, 1, {&V::open1}, "end", 3, &V::pump_taken},
      {3, 3, {&V::open3}, "", 3, nullptr},
      {3, 1, {&V::saw_hitted}, "end", 3, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("hub " + std::to_string(c.hub) + " spot " + std::to_string(c.spot) + " frame " +
                 std::to_string(c.frame));
    // Each case starts from clear flags, or those of the case before would pick the frame.
    MyVar3::reset_fun();
    for (bool* flag : c.set) *flag = true;
    walkTo(c.hub);
    // Two cases in a row can share a hub, and then the walk alone may not lay the scene out again;
    // entering it anew makes the view read the flags.
    reenter();
    const std::string view = zoom(c.hub, c.spot) + ".view";
    EXPECT_EQ(clip(view)->currentFrame(), c.frame);
    if (*c.label) { EXPECT_EQ(clip(view)->currentLabel(), c.label); }
    if (!c.itemTaken) continue;
    // The view of hub 6 spot 4 has its item under pt3, the others under pt1. It must show first,
    // so that its absence after the flag is set means something.
    EXPECT_TRUE(find(view + ".pt" + (c.hub == 6 && c.spot == 4 ? "3" : "1"))->visible);
    *c.itemTaken = true;
    reenter();
    EXPECT_FALSE(find(view + ".pt" + (c.hub == 6 && c.spot == 4 ? "3" : "1"))->visible);
  }
}

TEST_F(L3StepCloseups, ARigSavedAfterTheGelResumesLiveWithTheWaterReady) {
  // The flags are set directly and no stage is played, so the close-up must find its end from them
  // alone, with input on.
  V::pump_hitted = V::open6 = V::krosin_hitted = V::open8 = V::open9 = V::fire_hitted = V::rrr_hitted = true;
  V::gel_hitted = true;
  walkTo(2);
  ASSERT_TRUE(open(2, 3));
  EXPECT_EQ(clip(zoom(2, 3) + ".zoom")->currentLabel(), "end") << "no stretch replayed";
  EXPECT_TRUE(inputOn());
  saveAndResume();
  EXPECT_TRUE(live(2, 3));
  // The save was made with the spot open, so the resume has already reopened it and the reward can
  // be pressed without another tap on the hotspot.
  EXPECT_EQ(clip(zoom(2, 3) + ".zoom")->currentFrame(), 100) << "reopened on the resume";
  ASSERT_TRUE(press(zoom(2, 3) + ".zoom.pt1"));
  EXPECT_TRUE(V::water_taken);
  EXPECT_FALSE(live(2, 3));
}

}  // namespace
}  // namespace vel::test
