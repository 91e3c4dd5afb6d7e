// Level 3's close-ups where one item is used for one reward, played: the use
// (only with the item selected), the stretch with input off, the reward and
// the spot retiring with it; the torch that stays in the bar; and what a
// later visit or a resume shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/inventory/inventory.h"
#include "level3_driver.h"
#include "props/listed_scene_hub.h"

namespace vel::test {
namespace {

using V = MyVar3;

// One row of the table that drives these tests. The used and taken pointers aim straight at the
// level's flags, so a check through them reads the current game state and not a copy made when the
// table was built.
struct Member {
  int hub, spot, item;
  bool* used;
  int last;  // the stretch's last frame; "end" follows it
  int reward;
  bool* taken;
  // True where the test also checks the small view after the take: it must stand on "end" with its
  // pt1 hidden. For false rows that check is skipped.
  bool view;
};

// The rows go by hub, not by play order: the row at hub 4 spot 7 rewards item 31, which the row at
// hub 3 spot 5 has already used. That is why the loop gives each row its item instead of relying
// on an earlier reward. Tests pick rows by index, so a new or moved row shifts what they play.
const Member kMembers[] = {
    {1, 5, 14, &V::hammer_hitted, 4, 15, &V::coin_taken, true},
    {3, 4, 1, &V::stone_hitted, 5, 2, &V::glass_taken, true},
    {3, 5, 31, &V::key_hitted, 5, 32, &V::cut_taken, true},
    {4, 5, 15, &V::coin_hitted, 10, 16, &V::krosin_taken, true},
    {4, 6, 2, &V::glass_hitted, 5, 3, &V::tab_taken, true},
    {4, 7, 30, &V::fit_hitted, 12, 31, &V::key_taken, false},
    {5, 3, 32, &V::cut_hitted, 6, 33, &V::steel_taken, false},
    {5, 1, 25, &V::rcs_hitted, 8, 26, &V::driver_taken, false},
    {6, 3, 11, &V::torch_hitted, 5, 14, &V::hammer_taken, false},
    {6, 2, 37, &V::red_hitted, 5, 38, &V::map_taken, false},
};
// Index 8 is the row with item 11. The checks compare row addresses with this reference, so it
// must stay a reference into the table; a copy would match no row.
const Member& kTorch = kMembers[8];
constexpr int kOther = 24;  // the cotton, wanted at none of these

// Inside the scene area, clear of the back button and big enough for a finger.
void expectTappable(const DisplayObject* control) {
  // A failed ASSERT leaves just this helper, and the calling test goes on to its next line.
  ASSERT_NE(control, nullptr);
  const Rect box = control->getBounds(nullptr);
  EXPECT_GE(box.x, 150);
  EXPECT_LE(box.right(), 790);
  EXPECT_GE(box.y, 60);
  EXPECT_LE(box.bottom(), 420);
  // The button's corner is at 610, 356, so a box passes when it lies wholly to its left or wholly
  // above it. A right edge of 650 passes with a bottom of 350 and fails with 380.
  EXPECT_TRUE(box.right() <= 610 || box.bottom() <= 356) << "under the back button";
  EXPECT_GE(std::min(box.width, box.height), 40);
}

// The fixture is also the driver, so the tests call open, select or click directly, and each test
// plays a game started in SetUp.
class L3ItemUse : public ::testing::Test, public Level3Driver {
 protected:
  void SetUp() override { play(); }
  static std::string closeup(const Member& m, const std::string& part = "") {
    return zoom(m.hub, m.spot) + ".zoom" + (part.empty() ? "" : "." + part);
  }
  static std::string view(const Member& m) { return zoom(m.hub, m.spot) + ".view"; }
  int frame(const Member& m) const { return clip(closeup(m))->currentFrame(); }
  // The result of the cast is used at once, so the hub must be findable at this point; the tests
  // walk to it first.
  bool live(const Member& m) { return dynamic_cast<ListedSceneHub*>(find(hub(m.hub)))->live(m.spot); }
  // Opens the spot, uses its item and plays the stretch out.
  void useAndPlay(const Member& m) {
    ASSERT_TRUE(open(m.hub, m.spot));
    ASSERT_TRUE(select(m.item));
    ASSERT_TRUE(click(closeup(m, "mc")));
    // The click has already moved the clip to frame 2, so last - 1 more frames end one past the
    // stretch: with last = 4, 2 + 3 = 5, the "end" frame.
    advanceFrames(m.last - 1);
    ASSERT_EQ(clip(closeup(m))->currentLabel(), "end");
  }
};

// The ten rows share one game, so flags, retired spots and held items carry over from one row to
// the next.
TEST_F(L3ItemUse, EachMemberTakesItsItemPlaysWithInputOffAndRetiresWithItsReward) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE("hub " + std::to_string(m.hub) + " spot " + std::to_string(m.spot));
    walkTo(m.hub);
    give(m.item);
    ASSERT_TRUE(open(m.hub, m.spot));
    EXPECT_EQ(frame(m), 1);
    expectTappable(find(closeup(m, "mc")));
    // The click itself lands, which is why it returns true; that it had no effect shows in the
    // frame and the flag.
    EXPECT_TRUE(click(closeup(m, "mc")));
    EXPECT_EQ(frame(m), 1) << "nothing selected";
    EXPECT_FALSE(*m.used);

    ASSERT_TRUE(select(m.item));
    // Cleared after the selection, so that the list below holds just what the use itself played.
    sound().clearCalls();
    ASSERT_TRUE(click(closeup(m, "mc")));
    EXPECT_TRUE(*m.used);
    EXPECT_EQ(sound().played(), &m == &kTorch ? std::vector<std::string>{} : std::vector<std::string>{"Button"});
    EXPECT_EQ(frame(m), 2);
    EXPECT_FALSE(inputOn());
    // The torch is the one item still held after its use; the other nine leave the bar at the
    // click.
    EXPECT_EQ(holds(m.item), &m == &kTorch);
    EXPECT_EQ(clip(icon(m.item))->currentFrame(), 1);
    // From frame 2 this reaches last - 1, the final frame with input still off. With last = 5 that
    // is 2 + 2 = 4; the next frame is 5, where input comes back, and the one after is "end".
    advanceFrames(m.last - 3);
    EXPECT_FALSE(inputOn()) << "before the stretch's last frame";
    advanceFrames(1);
    EXPECT_EQ(frame(m), m.last);
    EXPECT_TRUE(inputOn());
    advanceFrames(1);
    EXPECT_EQ(clip(closeup(m))->currentLabel(), "end");
    advanceFrames(3);
    EXPECT_EQ(clip(closeup(m))->currentLabel(), "end") << "it stops there";

    expectTappable(find(closeup(m, "pt1")));
    // Read before the press, because the marker is compared with where the reward lay when it was
    // taken.
    const Point at = find(closeup(m, "pt1"))->localToGlobal(Point{0, 0});
    ASSERT_TRUE(press(closeup(m, "pt1")));
    EXPECT_TRUE(*m.taken);
    EXPECT_FALSE(find(closeup(m, "pt1"))->visible);
    const DisplayObject* marker = find("red.level.called1");
    EXPECT_EQ((Point{marker->x, marker->y}), at);
    EXPECT_FALSE(live(m));
    EXPECT_EQ(V::TopCount, 0);
    EXPECT_EQ(zoomFrame(m.hub, m.spot), 2) << "the close-up stays until the back button";
    // The taken flag is set at the press, but the reward is looked for in the bar only after its
    // flight time.
    advanceMs(kTakeMs);
    EXPECT_TRUE(holds(m.reward));

    ASSERT_TRUE(closeZoom(m.hub));
    // The result is left unchecked on purpose: what counts is that the spot stays on frame 1,
    // whatever the tap returned.
    open(m.hub, m.spot);
    EXPECT_EQ(zoomFrame(m.hub, m.spot), 1) << "retired";
    if (m.view) {
      EXPECT_EQ(clip(view(m))->currentLabel(), "end");
      EXPECT_FALSE(find(view(m) + ".pt1")->visible) << "the reward is gone from the view";
    }
  }
}

TEST_F(L3ItemUse, AWrongItemDoesNothingAndTheRightOneStillWorksAfter) {
  const Member& m = kMembers[1];
  walkTo(m.hub);
  give(kOther);
  give(m.item);
  ASSERT_TRUE(open(m.hub, m.spot));
  ASSERT_TRUE(select(kOther));
  EXPECT_TRUE(click(closeup(m, "mc")));
  EXPECT_EQ(frame(m), 1);
  EXPECT_FALSE(*m.used);
  // An icon on frame 2 is selected and one on frame 1 is not. A wrong item must not cost the
  // player the selection.
  EXPECT_EQ(clip(icon(kOther))->currentFrame(), 2) << "the selection is kept";
  EXPECT_TRUE(holds(kOther));
  ASSERT_TRUE(select(m.item));
  ASSERT_TRUE(click(closeup(m, "mc")));
  EXPECT_TRUE(*m.used);
  EXPECT_TRUE(holds(kOther));
  EXPECT_FALSE(holds(m.item));
}

TEST_F(L3ItemUse, WithoutItsItemASpotOpensAndClosesUnchanged) {
  const Member& m = kMembers[3];
  walkTo(m.hub);
  // Repeated visits would show a state that builds up from opening, tapping and closing, which a
  // single visit could miss.
  for (int visit = 0; visit < 3; ++visit) {
    ASSERT_TRUE(open(m.hub, m.spot));
    EXPECT_EQ(frame(m), 1);
    click(closeup(m, "mc"));
    EXPECT_EQ(frame(m), 1);
    ASSERT_TRUE(closeZoom(m.hub));
  }
  EXPECT_FALSE(*m.used);
  EXPECT_TRUE(live(m));
  EXPECT_EQ(clip(view(m))->currentFrame(), 1);
}

TEST_F(L3ItemUse, AnUntakenRewardWaitsOnEndAcrossVisitsAndAResume) {
  const Member& m = kMembers[0];
  walkTo(m.hub);
  give(m.item);
  useAndPlay(m);
  ASSERT_TRUE(closeZoom(m.hub));
  EXPECT_EQ(clip(view(m))->currentLabel(), "end");
  EXPECT_TRUE(find(view(m) + ".pt1")->visible) << "the reward still shows in the view";

  enum Way { kReopen, kResume };
  // The order matters: the reopening runs in the same session, then the resume starts from a save
  // made with the close-up shut and the reward still untaken.
  for (Way way : {kReopen, kResume}) {
    SCOPED_TRACE(way == kReopen ? "reopened" : "resumed");
    if (way == kResume) saveAndResume();
    EXPECT_TRUE(live(m));
    ASSERT_TRUE(open(m.hub, m.spot));
    EXPECT_EQ(clip(closeup(m))->currentLabel(), "end");
    EXPECT_TRUE(find(closeup(m, "pt1"))->visible);
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(click(closeup(m, "mc"))) << "no target on the end frame";
    ASSERT_TRUE(closeZoom(m.hub));
  }
  ASSERT_TRUE(open(m.hub, m.spot));
  ASSERT_TRUE(press(closeup(m, "pt1")));
  advanceMs(kTakeMs);
  EXPECT_TRUE(holds(m.reward));
  EXPECT_FALSE(live(m));
}

TEST_F(L3ItemUse, TheTorchHidesInItsSlotDuringTheStretchThenStaysForItsPanel) {
  const Member& m = kTorch;
  walkTo(m.hub);
  give(kOther);
  give(m.item);
  const std::string torch = icon(m.item);
  // The slot is noted before the use, to prove that the torch comes back to the same place and not
  // to a new one.
  const Point slot{find(torch)->x, find(torch)->y};
  ASSERT_TRUE(open(m.hub, m.spot));
  ASSERT_TRUE(select(m.item));
  // Taken after the selection, which may itself change the caption, so the later comparison covers
  // the use alone.
  const int caption = level()->inventory().bar().caption()->currentFrame();
  ASSERT_TRUE(click(closeup(m, "mc")));
  // Hidden by alpha and not removed: the torch still counts as held during the stretch.
  EXPECT_EQ(find(torch)->alpha, 0);
  EXPECT_EQ(clip(torch)->currentFrame(), 1);
  EXPECT_TRUE(holds(m.item));
  EXPECT_EQ(level()->inventory().bar().caption()->currentFrame(), caption) << "the caption is left as it was";
  // The row's last is 5, so this goes from frame 2 to frame 4 with the torch still unseen; the
  // next frame, 5, brings it back.
  advanceFrames(m.last - 3);
  EXPECT_EQ(find(torch)->alpha, 0);
  advanceFrames(1);
  EXPECT_EQ(find(torch)->alpha, 1);
  EXPECT_EQ((Point{find(torch)->x, find(torch)->y}), slot);
  EXPECT_EQ(clip(torch)->currentFrame(), 1) << "deselected";
  EXPECT_TRUE(V::torch_hitted);
  ASSERT_TRUE(select(m.item)) << "a player can reach it again";
  EXPECT_EQ(level()->inventory().bar().panel()->currentFrame(), 10) << "the torch's own panel";
}

}  // namespace
}  // namespace vel::test
