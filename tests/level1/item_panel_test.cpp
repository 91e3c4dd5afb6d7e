// Level 1's item close-up panel: each examined item's stages, its prize and
// what a later visit shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hub1_driver.h"

namespace vel::test {
namespace {

using V = MyVar1;

constexpr const char* kPanel = "red.level.panel";
// Paths start at the panel's inner clip, so part("w1") is "red.level.panel.content.w1". The
// panel's own button, btn, sits one level up and is addressed without this helper.
std::string part(const std::string& name) { return std::string(kPanel) + ".content." + name; }

bool holds(Hub1Driver& game, int item) {
  const std::vector<int>& held = game.level()->array;
  return std::find(held.begin(), held.end(), item) != held.end();
}

// One action on the close-up and what it must leave behind. The flag is a pointer, so it is read
// live before and after the action. A Take ignores frameAfter and blocks. A Use needs a nonzero
// item, because 0 is what tells the set-up loop that there is nothing to give.
struct Step {
  enum Kind { Tap, Use, Take } kind;
  std::string part;
  bool* flag;
  int item = 0;        // Use: the item used
  int frameAfter = 0;  // Tap and Use: the close-up's frame once the step has played
  bool blocks = true;  // Tap and Use: input is off while the step plays
};

// Two clips have frames here: panelFrame is the panel's own and picks the close-up, while a step's
// frameAfter belongs to the content clip inside it and moves with the stages.
struct Case {
  const char* what;
  int examined;
  int panelFrame;
  std::vector<Step> steps;
  int prize;  // 0: none; else the examined item leaves the bar as it comes
};

// Plays one step and checks it, counting on the close-up standing where the step before left it. A
// failed ASSERT leaves only this helper, so the calling test goes on to its next step.
void play(Hub1Driver& game, const Step& s, int examined) {
  SCOPED_TRACE(s.part);
  if (s.kind == Step::Take) {
    ASSERT_TRUE(game.press(part(s.part)));
    EXPECT_TRUE(*s.flag);
    game.advanceMs(Hub1Driver::kTakeMs);
    return;
  }
  // The examined item itself serves as the wrong one: tapping the part with it must leave the flag
  // down. Then the right item is selected and the code below, shared with Tap, makes the tap that
  // counts.
  if (s.kind == Step::Use) {
    ASSERT_TRUE(game.select(examined)) << "a wrong item first";
    ASSERT_TRUE(game.click(part(s.part)));
    EXPECT_FALSE(*s.flag);
    ASSERT_TRUE(game.select(s.item));
  }
  ASSERT_TRUE(game.click(part(s.part)));
  EXPECT_TRUE(*s.flag);
  // Input has to be checked before the clock moves, since after the full second it must be on
  // again whether or not the step blocked it.
  EXPECT_EQ(game.level()->mouseEnabled, !s.blocks);
  game.advanceMs(1000);
  EXPECT_TRUE(game.level()->mouseEnabled);
  EXPECT_EQ(game.clip(std::string(kPanel) + ".content")->currentFrame(), s.frameAfter);
}

TEST(ItemPanel, EachExaminedItemPlaysItsStagesToItsPrize) {
  const Case cases[] = {
      {"key piece",
       4,
       2,
       {{Step::Use, "w1", &V::keypiece_hit, 20, 2},
        {Step::Use, "w2", &V::woodstick_hit, 41, 20},
        {Step::Take, "key1", &V::key1_taken}},
       6},
      {"clue note", 52, 3, {{Step::Tap, "w1", &V::click3, 0, 2}}, 0},
      {"powder", 32, 6, {{Step::Use, "ii", &V::spary_hit, 19, 12}}, 0},
      {"soapy bucket",
       36,
       7,
       {{Step::Use, "ii", &V::scarb_hit, 46, 11}, {Step::Take, "scarb1", &V::scarb1_taken}},
       51},
      {"letter, the stamp without an input block",
       44,
       8,
       {{Step::Use, "ii", &V::redbowl_hit, 39, 6},
        {Step::Use, "w2", &V::stamp_hit, 50, 11, false},
        {Step::Tap, "cc", &V::stampopen, 0, 12, false}},
       0},
      {"lighter", 1, 9, {{Step::Tap, "ii", &V::lighterclick, 0, 11}, {Step::Take, "lighters", &V::lighters_taken}}, 38},
      {"blunt axe", 45, 11, {{Step::Use, "w1", &V::blade_hit, 26, 2}, {Step::Take, "axeblade", &V::axeblade_taken}}, 42},
      {"charm", 2, 12, {{Step::Use, "w1", &V::handle_hit, 24, 2}, {Step::Take, "knifes", &V::knifes1_taken}}, 47},
      {"soap box", 49, 13, {{Step::Tap, "ii", &V::soapclick, 0, 6}, {Step::Take, "soaps", &V::soaps_taken}}, 35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hub1Driver game;
    game.play();
    game.give(c.examined);
    // The items for all steps go into the bar before the close-up opens, so a later step's item is
    // already held while the earlier ones play. The key piece case starts with 4, 20 and 41 and
    // must end with 6 alone.
    for (const Step& s : c.steps) {
      if (s.item) game.give(s.item);
    }
    ASSERT_TRUE(game.select(c.examined));
    Clip* panel = game.clip(kPanel);
    ASSERT_EQ(panel->currentFrame(), c.panelFrame);
    EXPECT_EQ(panel->x, 0);
    for (const Step& s : c.steps) play(game, s, c.examined);
    for (const Step& s : c.steps) {
      if (s.item) {
        EXPECT_FALSE(holds(game, s.item)) << "used up: " << s.item;
      }
    }
    EXPECT_EQ(panel->currentFrame(), c.panelFrame) << "the panel stays open";
    // Comparing the whole bar proves several things at once: the used items are gone, the prize
    // came exactly once, and the examined item left only where there is a prize.
    if (c.prize) {
      EXPECT_EQ(game.level()->array, std::vector<int>{c.prize}) << "the examined item turned into the prize";
    } else {
      EXPECT_EQ(game.level()->array, std::vector<int>{c.examined}) << "kept until a lock elsewhere opens";
    }
  }
}

// The remote's two batteries, then the torch that takes them one by one.
TEST(ItemPanel, TheRemotesBatteriesLightTheTorch) {
  Hub1Driver game;
  game.play();
  game.give(17);
  game.give(43);
  ASSERT_TRUE(game.select(17));
  play(game, {Step::Tap, "w1", &V::click4, 0, 2}, 17);
  play(game, {Step::Take, "battery1", &V::battery1_taken}, 17);
  EXPECT_TRUE(holds(game, 17)) << "until both are taken";
  // Item 17 gives way to 7 only at the second take. One icon then stands for both batteries, with
  // IconCount1 holding how many, and the comparison also fixes that 7 comes before 43.
  play(game, {Step::Take, "battery2", &V::battery2_taken}, 17);
  EXPECT_EQ(V::IconCount1, 2);
  EXPECT_EQ(game.level()->array, (std::vector<int>{7, 43}));
  ASSERT_TRUE(game.click(std::string(kPanel) + ".btn"));

  ASSERT_TRUE(game.select(43));
  ASSERT_EQ(game.clip(kPanel)->currentFrame(), 10);
  play(game, {Step::Tap, "cc", &V::tor, 0, 2, false}, 43);
  EXPECT_FALSE(game.find(part("d1"))->visible);
  // Both batteries go in through the same part, pp, so the flag checked on each pass shows which
  // place was filled: the first tap must raise battery1_hit and the second battery2_hit. Selecting
  // 7 again on the second pass relies on the icon outlasting the first battery.
  for (bool* place : {&V::battery1_hit, &V::battery2_hit}) {
    ASSERT_TRUE(game.select(7));
    ASSERT_TRUE(game.click(part("pp")));
    EXPECT_TRUE(*place);
    EXPECT_TRUE(game.level()->mouseEnabled);
  }
  EXPECT_TRUE(game.find(part("d2"))->visible);
  EXPECT_FALSE(holds(game, 7)) << "the last battery takes the icon away";
  // battery_hit is read only after this wait, together with the move to frame 3, where torch1 can
  // be taken.
  game.advanceMs(400);
  EXPECT_TRUE(V::battery_hit);
  EXPECT_EQ(game.clip(std::string(kPanel) + ".content")->currentFrame(), 3);
  play(game, {Step::Take, "torch1", &V::torch1_taken}, 43);
  EXPECT_EQ(game.level()->array, std::vector<int>{48});
}

TEST(ItemPanel, TheBananasFrameSetsTheHintEachTimeItShows) {
  Hub1Driver game;
  game.play();
  game.give(11);
  for (int visit = 1; visit <= 2; ++visit) {
    // Cleared before each visit, or the second pass would succeed on the value left by the first.
    V::hint2 = false;
    ASSERT_TRUE(game.select(11));
    EXPECT_EQ(game.clip(kPanel)->currentFrame(), 5);
    EXPECT_TRUE(V::hint2) << visit;
    ASSERT_TRUE(game.click(std::string(kPanel) + ".btn"));
    // A closed panel rests on frame 1 at x 1000, whereas an open one stands at x 0.
    EXPECT_EQ(game.clip(kPanel)->currentFrame(), 1);
    EXPECT_EQ(game.clip(kPanel)->x, 1000);
  }
}

// A later visit falls through the stages done to the first one not done.
TEST(ItemPanel, ALaterVisitOpensOnTheFirstStageNotDone) {
  // The frames expected here are the ones the same stages end on when played: the letter rests on
  // 6 after the red bowl and on 11 after the stamp.
  struct Visit {
    const char* what;
    int examined;
    std::vector<bool*> flags;
    int frame;
    std::string waiting;  // the part that waits there
  };
  const Visit visits[] = {
      {"letter after the red bowl", 44, {&V::redbowl_hit}, 6, "w2"},
      {"letter after the stamp", 44, {&V::redbowl_hit, &V::stamp_hit}, 11, "cc"},
      {"key piece with piece 2 in", 4, {&V::keypiece_hit}, 2, "w2"},
      {"torch with one battery in", 43, {&V::tor, &V::battery1_hit}, 2, "pp"},
      {"remote with its cover off", 17, {&V::click4}, 2, "battery1"},
  };
  for (const Visit& v : visits) {
    SCOPED_TRACE(v.what);
    Hub1Driver game;
    game.play();
    // Raising the flags by hand stands in for stages done on an earlier visit. It must come before
    // the select, which is when the close-up chooses its frame; no time passes before the checks,
    // so the frame has to be right at once.
    for (bool* flag : v.flags) *flag = true;
    game.give(v.examined);
    ASSERT_TRUE(game.select(v.examined));
    EXPECT_EQ(game.clip(std::string(kPanel) + ".content")->currentFrame(), v.frame);
    EXPECT_TRUE(game.level()->mouseEnabled) << "no animation";
    EXPECT_TRUE(game.reachable(part(v.waiting)));
    if (v.examined == 43) {
      EXPECT_TRUE(game.find(part("d1"))->visible) << "a filled place shows filled";
      EXPECT_FALSE(game.find(part("d2"))->visible);
    }
  }
}

}  // namespace
}  // namespace vel::test
