// Level 2's close-ups that wait for an item, as a player meets them: the use
// needs the item selected, the transition keeps input off, the rewards are
// taken, the hammer and the axe serve two places, and revisits skip what is done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level2_driver.h"

namespace vel::test {
namespace {

using V = MyVar2;

// Walks level 2's close-ups that want an item: open the spot, select the item in the bar, tap .w1,
// wait out the transition and press the rewards. A table holds one row for each place, with
// pointers to the static MyVar2 flags that record its use and its takings. Some tests play the
// taps and read those flags, while others set the flags first and then enter the hub, because a
// hub takes its look from them when it is built. The flags are shared by all rows of a test, so
// loops reset the ones that would disturb a later row.
struct Reward {
  const char* clip;
  int item;
  bool* taken;
};

// One place where an item is used. otherPlace stays null for an item that is used up here.
// Otherwise it points to the flag of the item's second place, and the item leaves the bar once
// both flags are set.
struct Member {
  int hub, spot, item;
  bool* used;
  int usedFrame;  // 2 after a fade, a+1 after a played stretch
  std::vector<Reward> rewards;
  bool* otherPlace = nullptr;  // the hammer or the axe: the flag of its other use
};

const std::vector<Member>& members() {
  static const std::vector<Member> rows = {
      {1, 5, 1, &V::uli_hit, 2, {}},
      {1, 6, 6, &V::blade_hit, 2, {{"round2", 5, &V::round2_taken}}},
      {2, 2, 4, &V::hammer_hit, 2, {{"battery", 19, &V::battery_taken}}, &V::hammer1_hit},
      {3, 3, 3, &V::axe1_hit, 10, {{"pipe", 32, &V::pipe_taken}}, &V::axe_hit},
      {4, 4, 32, &V::pipe_hit, 2, {{"tool6", 34, &V::tool6_taken}, {"green", 33, &V::green_taken}}},
      {4, 6, 4, &V::hammer1_hit, 2, {}, &V::hammer_hit},
      {4, 2, 3, &V::axe_hit, 11, {{"wood", 28, &V::wood_taken}}, &V::axe1_hit},
      {5, 3, 28, &V::wood_hit, 10, {{"key1", 23, &V::key1_taken}}},
      {5, 6, 19, &V::battery_hit, 24, {{"wheel3", 18, &V::wheel3_taken}, {"round11", 5, &V::round11_taken}}},
      {5, 4, 27, &V::sissor_hit, 9, {{"charger", 8, &V::charger_taken}}},
  };
  return rows;
}

// It is neither the item nor a reward of any row, so it is a wrong choice everywhere.
constexpr int kOtherItem = 10;

class Level2ItemUse : public ::testing::Test, public Level2Driver {
 protected:
  void SetUp() override { play(); }
  static std::string zoom(int hub, int k) { return spot(hub, k) + ".zoom"; }
  Clip* closeup(int hub, int k) { return clip(zoom(hub, k)); }
  // Gives 0 when the bar has no such icon, 1 for an unselected one and 2 for a selected one.
  int iconFrame(int item) { return clip(icon(item)) ? clip(icon(item))->currentFrame() : 0; }
  void use(const Member& m) {
    give(m.item);
    ASSERT_TRUE(select(m.item));
    ASSERT_TRUE(click(zoom(m.hub, m.spot) + ".w1"));
  }
};

TEST_F(Level2ItemUse, TheTargetWantsItsOwnItemSelectedThenTheUsedLookOffersTheRewards) {
  for (const Member& m : members()) {
    SCOPED_TRACE("hub " + std::to_string(m.hub) + " m" + std::to_string(m.spot));
    // Makes each row the first of the item's two uses. The row for hub 2 m2 sets hammer_hit, and
    // if that stayed set, the hammer would leave the bar in the row for hub 4 m6, where it is
    // expected to remain.
    if (m.otherPlace) *m.otherPlace = false;
    toScene(m.hub);
    ASSERT_TRUE(open(m.hub, m.spot));
    const std::string target = zoom(m.hub, m.spot) + ".w1";
    // First nothing is selected, then a wrong item. The taps are not asserted, since the flag
    // decides whether the use was refused.
    click(target);
    EXPECT_FALSE(*m.used);
    give(kOtherItem);
    ASSERT_TRUE(select(kOtherItem));
    click(target);
    EXPECT_FALSE(*m.used);
    EXPECT_EQ(iconFrame(kOtherItem), 2) << "a wrong item stays selected";

    use(m);
    EXPECT_TRUE(*m.used);
    EXPECT_FALSE(inputOn());
    // Long enough for the longest transition in the table, the one that ends on frame 24.
    advanceMs(2000);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(closeup(m.hub, m.spot)->currentFrame(), m.usedFrame);
    EXPECT_EQ(holds(m.item), m.otherPlace != nullptr) << "only the hammer and the axe wait for their other use";
    if (m.otherPlace) {
      EXPECT_EQ(iconFrame(m.item), 1);
    }
    for (const Reward& r : m.rewards) {
      // Has to be read before the take, which changes it. Hub 1 m6 comes before hub 5 m6, so the
      // second token meets one already held, and the bar must still list item 5 once.
      const bool hadToken = r.item == 5 && holds(5);
      ASSERT_TRUE(press(zoom(m.hub, m.spot) + "." + r.clip)) << r.clip;
      advanceMs(kTakeMs);
      EXPECT_TRUE(*r.taken);
      EXPECT_TRUE(holds(r.item));
      EXPECT_FALSE(find(zoom(m.hub, m.spot) + "." + r.clip)->visible);
      if (r.item == 5) {
        EXPECT_EQ(copiesHeld(5), 1) << (hadToken ? "counted on the held token" : "a new token");
      }
    }
    // Concerns the hammer and the axe, whose rows end with the item still in the bar. The call
    // names no item, so the item is selected first.
    if (holds(m.item) && select(m.item)) level()->coomonremo();
    closeZoom(m.hub);
    advanceFrames(1);
  }
}

TEST_F(Level2ItemUse, RevisitingAUsedCloseUpShowsItUsedWithTakenRewardsHidden) {
  for (const Member& m : members()) {
    SCOPED_TRACE("hub " + std::to_string(m.hub) + " m" + std::to_string(m.spot));
    *m.used = true;
    // With one of two rewards taken, the loop can check a hidden reward and a remaining one in the
    // same close-up.
    if (!m.rewards.empty()) *m.rewards.front().taken = true;
    toScene(m.hub);
    // A row without rewards goes on, because its spot still opens after the use.
    if (m.rewards.size() == 1) continue;  // every reward taken: the spot no longer opens
    ASSERT_TRUE(open(m.hub, m.spot));
    EXPECT_EQ(closeup(m.hub, m.spot)->currentFrame(), m.usedFrame);
    EXPECT_TRUE(inputOn());
    if (m.rewards.size() == 2) {
      EXPECT_FALSE(find(zoom(m.hub, m.spot) + "." + m.rewards[0].clip)->visible);
      EXPECT_TRUE(press(zoom(m.hub, m.spot) + "." + m.rewards[1].clip));
      advanceMs(kTakeMs);
      EXPECT_TRUE(holds(m.rewards[1].item));
    }
    closeZoom(m.hub);
  }
}

// One order of an item's two uses, as two hub and spot pairs.
struct TwoUses {
  const char* what;
  int item;
  int firstHub, firstSpot, secondHub, secondSpot;
};

TEST_F(Level2ItemUse, TheHammerAndTheAxeLeaveTheBarOnlyAfterTheirSecondUseInEitherOrder) {
  const std::vector<TwoUses> rows = {
      {"hammer: reveal, then battery", 4, 4, 6, 2, 2},
      {"hammer: battery, then reveal", 4, 2, 2, 4, 6},
      {"axe: pipe, then wood", 3, 3, 3, 4, 2},
      {"axe: wood, then pipe", 3, 4, 2, 3, 3},
  };
  for (const TwoUses& row : rows) {
    SCOPED_TRACE(row.what);
    // Two rows share each item, and a row ends with both of its flags set. Without the reset, the
    // second row would start with both uses done.
    V::hammer_hit = V::hammer1_hit = V::axe_hit = V::axe1_hit = false;
    // The item is given once for both uses, so the second select also proves that the first use
    // left it in the bar.
    give(row.item);
    toScene(row.firstHub);
    ASSERT_TRUE(open(row.firstHub, row.firstSpot));
    ASSERT_TRUE(select(row.item));
    ASSERT_TRUE(click(zoom(row.firstHub, row.firstSpot) + ".w1"));
    advanceMs(2000);
    EXPECT_TRUE(holds(row.item));
    EXPECT_EQ(iconFrame(row.item), 1);
    ASSERT_TRUE(closeZoom(row.firstHub));
    toScene(row.secondHub);
    ASSERT_TRUE(open(row.secondHub, row.secondSpot));
    ASSERT_TRUE(select(row.item));
    ASSERT_TRUE(click(zoom(row.secondHub, row.secondSpot) + ".w1"));
    advanceMs(2000);
    EXPECT_FALSE(holds(row.item));
    closeZoom(row.secondHub);
  }
}

TEST_F(Level2ItemUse, TheRadioTakesTheChargerThenTheTapeAndResumesOnItsStage) {
  toScene(1);
  ASSERT_TRUE(open(1, 2));
  const std::string radio = zoom(1, 2);
  give(9);
  ASSERT_TRUE(select(9));
  EXPECT_FALSE(click(radio + ".w2")) << "the tape slot waits for the charger";
  // The tape is still selected, so the charger's slot is being offered the wrong item.
  click(radio + ".w1");
  EXPECT_FALSE(V::radio_hit);
  give(8);
  ASSERT_TRUE(select(8));
  ASSERT_TRUE(click(radio + ".w1"));
  advanceMs(1000);
  EXPECT_TRUE(V::radio_hit);
  EXPECT_FALSE(holds(8));
  EXPECT_EQ(closeup(1, 2)->currentFrame(), 2);

  ASSERT_TRUE(closeZoom(1));
  ASSERT_TRUE(open(1, 2));
  // The stage comes from the flags: frame 2 with the charger in, frame 3 once the tape is in too.
  EXPECT_EQ(closeup(1, 2)->currentFrame(), 2);
  EXPECT_EQ(find(radio + ".lock1")->alpha, 0);
  ASSERT_TRUE(select(9));
  ASSERT_TRUE(click(radio + ".w2"));
  EXPECT_FALSE(inputOn());
  advanceMs(1000);
  EXPECT_TRUE(inputOn());
  EXPECT_TRUE(V::tape_hit);
  EXPECT_FALSE(holds(9));
  ASSERT_TRUE(closeZoom(1));
  ASSERT_TRUE(open(1, 2));
  EXPECT_EQ(closeup(1, 2)->currentFrame(), 3);
}

TEST_F(Level2ItemUse, ASecondTokenRaisesTheCountOnTheHeldToken) {
  // With both uses marked done, the two close-ups open with their tokens ready to be pressed.
  V::blade_hit = V::battery_hit = true;
  toScene(1);
  ASSERT_TRUE(open(1, 6));
  ASSERT_TRUE(press(zoom(1, 6) + ".round2"));
  advanceMs(kTakeMs);
  EXPECT_EQ(V::IconCount, 1);
  EXPECT_EQ(copiesHeld(5), 1);
  toScene(5);
  ASSERT_TRUE(open(5, 6));
  ASSERT_TRUE(press(zoom(5, 6) + ".round11"));
  advanceMs(kTakeMs);
  // The second token shows in IconCount and not in the list of held items, which keeps a single 5.
  EXPECT_EQ(V::IconCount, 2);
  EXPECT_EQ(copiesHeld(5), 1);
}

// The flags to set, then the frame the spot's view must show in the scene and whether one named
// child of it is visible. A null copy means that the frame alone is checked.
struct ViewRow {
  int hub, spot;
  std::vector<bool*> set;
  int frame;
  const char* copy;
  bool copyShown;
};

TEST_F(Level2ItemUse, ViewsShowTheUsedStateInTheScene) {
  const std::vector<ViewRow> rows = {
      {1, 5, {}, 1, "lock", false},
      {1, 5, {&V::uli_hit}, 1, "lock", true},
      {4, 6, {}, 1, "mm", false},
      {4, 6, {&V::hammer1_hit}, 1, "mm", true},
      {5, 4, {}, 1, "mm", true},
      {1, 6, {&V::blade_hit}, 3, "mm", true},
      {2, 2, {&V::hammer_hit}, 3, "battery", true},
      {4, 4, {&V::pipe_hit, &V::tool6_taken}, 3, "green", true},
      {4, 4, {&V::pipe_hit, &V::tool6_taken}, 3, "tool6", false},
      {5, 6, {&V::battery_hit, &V::round11_taken}, 3, "wheel3", true},
      {5, 6, {&V::battery_hit, &V::round11_taken}, 3, "round11", false},
      {4, 2, {}, 1, nullptr, false},
      {5, 3, {&V::wood_hit}, 3, "key1", true},
  };
  for (const ViewRow& row : rows) {
    SCOPED_TRACE("hub " + std::to_string(row.hub) + " m" + std::to_string(row.spot));
    // Clears the flags named in all rows, so that a row sees its own alone. The rows for hub 4 m4,
    // for instance, need tool6_taken set and the picture of green still shown.
    for (const ViewRow& other : rows) {
      for (bool* f : other.set) *f = false;
    }
    for (bool* f : row.set) *f = true;
    // Neighbouring rows often share a hub, as the first two do. toScene steps out to another scene
    // first, so the new flags are read.
    toScene(row.hub);
    EXPECT_EQ(clip(spot(row.hub, row.spot))->currentFrame(), row.frame);
    if (!row.copy) continue;
    const DisplayObject* copy = find(spot(row.hub, row.spot) + "." + row.copy);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->visible, row.copyShown);
  }
}

}  // namespace
}  // namespace vel::test
