// Level 2's wheel works and tool rack as a player meets them: one target takes
// any of their items into its own slot, the full mechanism gives its rewards,
// and its look comes back from the flags on later visits and after a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/text_field.h"
#include "level2_driver.h"
#include "support/app_run.h"

namespace vel::test {
namespace {

using V = MyVar2;

// Runs the wheel works and the tool rack through the same tests, with one table row describing
// each. Every item goes in through the single target w1: the selected item decides which slot clip
// plays and which flag is set. Once all slots are filled the allIn flag is set, the close-up moves
// to frame 2 and the rewards can be pressed. The flags alone must be able to rebuild this look, so
// later visits and a resumed game are set up by writing them before the hub is entered.
struct Slot {
  int item;
  bool* placed;
  const char* clip;
};

// The rewards and rewardTaken lists run in parallel: entry k of one belongs to entry k of the
// other.
struct Mechanism {
  const char* what;
  int hub, spot;
  std::vector<Slot> slots;
  bool* allIn;
  int placingFrames;  // the slot clip's frames 2 .. its input-on frame
  std::vector<const char*> rewards;
  std::vector<bool*> rewardTaken;
};

// The wheel works has four slots and four tokens as rewards, the rack eight slots and one key.
// Tests must therefore not assume more than one reward, nor that the number of rewards matches the
// slots.
const std::vector<Mechanism>& mechanisms() {
  static const std::vector<Mechanism> rows = {
      {"the wheel works", 2, 4,
       {{14, &V::wheel1_hit, "d1"}, {16, &V::wheel2_hit, "d2"}, {17, &V::wheel3_hit, "d3"}, {18, &V::wheel4_hit, "d4"}},
       &V::wheel_hit, 7, {"round4", "round5", "round6", "round7"},
       {&V::round4_taken, &V::round5_taken, &V::round6_taken, &V::round7_taken}},
      {"the tool rack", 3, 5,
       {{20, &V::tool1_hit, "t1"}, {21, &V::tool2_hit, "t2"}, {22, &V::tool3_hit, "t3"}, {24, &V::tool4_hit, "t4"},
        {29, &V::tool5_hit, "t5"}, {34, &V::tool6_hit, "t6"}, {35, &V::tool7_hit, "t7"}, {36, &V::tool8_hit, "t8"}},
       &V::tool_hit, 8, {"finalkey"}, {&V::finalkey_taken}},
  };
  return rows;
}

class Level2Mechanisms : public ::testing::Test, public Level2Driver {
 protected:
  void SetUp() override { play(); }
};

std::string zoomOf(const Mechanism& m) { return Level2Driver::spot(m.hub, m.spot) + ".zoom"; }

TEST_F(Level2Mechanisms, EachItemFillsItsOwnSlotInAnyOrderAndTheLastOneBringsTheRewards) {
  for (const Mechanism& m : mechanisms()) {
    SCOPED_TRACE(m.what);
    toScene(m.hub);
    ASSERT_TRUE(open(m.hub, m.spot));
    const std::string zoom = zoomOf(m);
    // Two taps that must change nothing: this one with nothing selected, the next with an item
    // that has no slot here.
    ASSERT_TRUE(click(zoom + ".w1"));
    give(2);  // the plate: not one of its items
    ASSERT_TRUE(select(2));
    ASSERT_TRUE(click(zoom + ".w1"));
    for (const Slot& s : m.slots) EXPECT_FALSE(*s.placed) << "a tap without one of its items does nothing";

    // Filled from the last slot to the first, the wheel works in the order d4, d3, d2, d1, to show
    // that the table's order is not required.
    for (auto s = m.slots.rbegin(); s != m.slots.rend(); ++s) {
      SCOPED_TRACE(s->clip);
      EXPECT_FALSE(*m.allIn);
      give(s->item);
      ASSERT_TRUE(select(s->item));
      ASSERT_TRUE(click(zoom + ".w1"));
      EXPECT_TRUE(*s->placed);
      EXPECT_FALSE(holds(s->item));
      EXPECT_FALSE(inputOn()) << "no second item while the slot plays";
      // Two frames beyond the placing time: 9 for the wheel works and 10 for the rack.
      advanceFrames(m.placingFrames + 2);
      EXPECT_TRUE(inputOn());
      // The last item placed is left out, because the whole close-up changes to frame 2 then and
      // the slot's own label no longer counts.
      if (s + 1 != m.slots.rend()) {
        EXPECT_EQ(clip(zoom + "." + s->clip)->currentLabel(), "a3");
      }
    }
    EXPECT_TRUE(*m.allIn);
    EXPECT_EQ(clip(zoom)->currentFrame(), 2);
    for (const char* r : m.rewards) EXPECT_TRUE(reachable(zoom + "." + r)) << r;
    closeZoom(m.hub);
  }
}

TEST_F(Level2Mechanisms, TheFourTokensJoinOneIconAndTheRackGivesTheFinalKey) {
  for (const Mechanism& m : mechanisms()) {
    SCOPED_TRACE(m.what);
    for (const Slot& s : m.slots) *s.placed = true;
    *m.allIn = true;
    // Entered with every slot flag and allIn already set, so the rewards must be on offer without
    // anything being placed.
    toScene(m.hub);
    ASSERT_TRUE(open(m.hub, m.spot));
    for (const char* r : m.rewards) {
      ASSERT_TRUE(press(zoomOf(m) + "." + r)) << r;
      advanceMs(kTakeMs);
      EXPECT_FALSE(find(zoomOf(m) + "." + r)->visible);
    }
    closeZoom(m.hub);
    EXPECT_FALSE(open(m.hub, m.spot) && V::TopCount == m.spot) << "the spot retires once its rewards are taken";
  }
  // The loop has emptied both mechanisms by now. The four tokens come from the wheel works and
  // share item 5's slot, and item 37 comes from the rack.
  EXPECT_EQ(copiesHeld(5), 1);
  EXPECT_EQ(V::IconCount, 4);
  EXPECT_EQ(dynamic_cast<TextField*>(find(icon(5) + ".gtxt"))->text, "4");
  EXPECT_TRUE(holds(37));
}

TEST_F(Level2Mechanisms, LaterVisitsAndTheViewsShowWhatWasPlacedAndTaken) {
  for (const Mechanism& m : mechanisms()) {
    SCOPED_TRACE(m.what);
    *m.slots[0].placed = *m.slots[2].placed = true;
    // The first and third slots are marked as placed, d1 and d3 or t1 and t3. The gap between them
    // shows that each slot follows its own flag and not a count.
    toScene(m.hub);
    const std::string face = spot(m.hub, m.spot) + ".mm";
    for (std::size_t k = 0; k < m.slots.size(); ++k) {
      EXPECT_EQ(find(face + "." + m.slots[k].clip)->visible, k == 0 || k == 2)
          << "the view marks slot " << m.slots[k].clip << " placed";
    }
    ASSERT_TRUE(open(m.hub, m.spot));
    for (std::size_t k = 0; k < m.slots.size(); ++k) {
      // A slot clip rests on frame 1 while empty, so any later frame means that it is filled.
      EXPECT_EQ(clip(zoomOf(m) + "." + m.slots[k].clip)->currentFrame() > 1, k == 0 || k == 2);
    }
    EXPECT_TRUE(reachable(zoomOf(m) + ".w1"));
    closeZoom(m.hub);

    for (const Slot& s : m.slots) *s.placed = true;
    *m.allIn = true;
    *m.rewardTaken[0] = true;
    // Now every slot is filled and the first reward is gone: the wheel works must hide round4 and
    // still show round5.
    toScene(m.hub);
    const std::string done = spot(m.hub, m.spot) + ".mm";
    EXPECT_EQ(clip(done)->currentFrame(), 2) << "the view's done look";
    EXPECT_FALSE(find(done + "." + m.rewards[0])->visible) << "without the reward taken";
    // The rack's only reward is taken at this point, which retires its spot, so just the wheel
    // works can be opened again.
    if (m.rewards.size() > 1) {
      EXPECT_TRUE(find(done + "." + m.rewards[1])->visible);
      ASSERT_TRUE(open(m.hub, m.spot));
      EXPECT_EQ(clip(zoomOf(m))->currentFrame(), 2);
      EXPECT_FALSE(find(zoomOf(m) + "." + m.rewards[0])->visible);
      EXPECT_TRUE(reachable(zoomOf(m) + "." + m.rewards[1]));
      closeZoom(m.hub);
    }
  }
}

// The all-in flag used to be set only at the end of the last slot's placing:
// a game saved meanwhile had every slot filled and nothing left to place.
TEST(Level2MechanismsResumed, AGameSavedWhileTheLastSlotPlaysGivesTheRewardsOnResume) {
  for (const Mechanism& m : mechanisms()) {
    SCOPED_TRACE(m.what);
    AppRun<Level2Driver> run;
    Level2Driver& first = run.game();
    ASSERT_NO_FATAL_FAILURE(first.play());
    // Starts at 1 and leaves only the first slot open, so a single placing completes the
    // mechanism.
    for (std::size_t k = 1; k < m.slots.size(); ++k) *m.slots[k].placed = true;
    first.toScene(m.hub);
    ASSERT_TRUE(first.open(m.hub, m.spot));
    first.give(m.slots[0].item);
    ASSERT_TRUE(first.select(m.slots[0].item));
    ASSERT_TRUE(first.click(zoomOf(m) + ".w1"));
    // Two frames into a placing of 7 or 8, so the app goes down with every slot flag set and allIn
    // still false.
    first.advanceFrames(2);
    ASSERT_FALSE(*m.allIn) << "the last slot still plays";
    ASSERT_NO_FATAL_FAILURE(run.restartFromBackground());

    // The driver is fetched anew after the restart, and first is not used from here on.
    Level2Driver& game = run.game();
    // Nothing is tapped after the resume. The flag and frame 2 have to follow from the saved slot
    // flags, and the close-up has to be open again by itself.
    EXPECT_TRUE(*m.allIn);
    EXPECT_EQ(game.clip(zoomOf(m))->currentFrame(), 2);
    for (const char* r : m.rewards) EXPECT_TRUE(game.reachable(zoomOf(m) + "." + r)) << r;
  }
}

}  // namespace
}  // namespace vel::test
