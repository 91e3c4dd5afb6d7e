// Pick-ups: plain, transforming, stage-advancing and counted, in their own holder clip.
#include <gtest/gtest.h>

#include "levels/level1/my_var1.h"
#include "props/item_pickup.h"
#include "props_fixture.h"

namespace vel::test {
namespace {

// Sets an ItemPickup on a two-frame holder inside a running level, presses its parts by name and
// reads back the flags, the holder's frame and the held items. Parts a and b stand on frame 1
// alone, so a row that advances the holder to frame 2 leaves them behind. Flags and counts live
// outside the prop, which reaches them through pointers in its rows. A press sets the flag at
// once, while the held items are read only after 3000 ms of driver time.
std::shared_ptr<Timeline> holder() { return timeline(2, {part("a", 1, 1, 0), part("b", 1, 1, 100)}); }

TEST(ItemPickup, APressTakesTheItemAndHidesIt) {
  struct Case {
    const char* kind;
    PickupRow row;
    std::vector<int> heldBefore;
    std::vector<int> heldAfter;
    int holderFrame;
  };
  static bool taken = false;
  const Case cases[] = {
      {"plain", {.name = "a", .item = 3, .taken = &taken}, {}, {3}, 1},
      {"transforming: the examined item leaves first",
       {.name = "a", .item = 6, .taken = &taken, .kind = TakenOnce{.remover = "keyfun"}},
       {4},
       {6},
       1},
      {"stage-advancing", {.name = "a", .item = 3, .taken = &taken, .kind = TakenOnce{.advanceTo = 2}}, {}, {3}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The rows all point at this one flag. It must be cleared before the prop is built, or the
    // second case would start with its pick-up already taken and hidden.
    taken = false;
    PropFixture f;
    for (int item : c.heldBefore) f.give(item);
    auto& pickup = f.add<ItemPickup>(holder(), std::vector<PickupRow>{c.row});
    ASSERT_TRUE(f.press("a"));
    EXPECT_TRUE(taken);
    EXPECT_EQ(pickup.currentFrame(), c.holderFrame);
    // On frame 2 there is no part a to look up, so the stage-advancing case has to skip these
    // checks.
    if (c.holderFrame == 1) {
      EXPECT_FALSE(f.find("a")->visible);
      EXPECT_FALSE(f.find("a")->hasEventListener(EventType::Press));
    }
    f.driver().advanceMs(3000);
    EXPECT_EQ(f.held(), c.heldAfter);
  }
}

TEST(ItemPickup, ATakenPickupIsHiddenOnTheNextVisit) {
  PropFixture f;
  bool taken = true;
  f.add<ItemPickup>(holder(), std::vector<PickupRow>{{.name = "a", .item = 3, .taken = &taken}});
  EXPECT_FALSE(f.find("a")->visible);
  EXPECT_FALSE(f.driver().reachable(f.at("a")));
}

// Two copies of item 7 behind one icon; once both are taken, the examined item 17 leaves.
TEST(ItemPickup, CountedCopiesShareOneIconAndCountUp) {
  PropFixture f;
  f.give(17);
  MyVar1::IconCount1 = 0;
  bool first = false, second = false;
  // The two rows differ only in name and own flag. Sharing the count and the group lets either
  // copy be the one that completes the set.
  auto copy = [&](const char* name, bool* flag) {
    return PickupRow{.name = name,
                     .item = 7,
                     .taken = flag,
                     .kind = TakenCounted{.count = &MyVar1::IconCount1,
                                          .showCount = CountText{1},
                                          .group = {&first, &second},
                                          .groupRemover = "potfun"}};
  };
  f.add<ItemPickup>(holder(), std::vector<PickupRow>{copy("a", &first), copy("b", &second)});
  ASSERT_TRUE(f.press("a"));
  f.driver().advanceMs(3000);
  EXPECT_EQ(MyVar1::IconCount1, 1);
  // The comparison is ordered: 7 stands ahead of 17 although 17 was given first.
  EXPECT_EQ(f.held(), (std::vector<int>{7, 17}));
  ASSERT_TRUE(f.press("b"));
  f.driver().advanceMs(3000);
  EXPECT_EQ(MyVar1::IconCount1, 2);
  EXPECT_EQ(f.held(), std::vector<int>{7}) << "no second icon; both copies taken, item 17 leaves";
}

TEST(ItemPickup, ACopyTakenAfterTheCountFellToNoneIsTakenAnew) {
  PropFixture f;
  MyVar1::IconCount1 = 0;
  bool taken = false;
  // This row names no group, so only the flag, the count and the icon are in play.
  f.add<ItemPickup>(holder(), std::vector<PickupRow>{
                                  {.name = "a",
                                   .item = 7,
                                   .taken = &taken,
                                   .kind = TakenCounted{.count = &MyVar1::IconCount1, .showCount = CountText{1}}}});
  ASSERT_TRUE(f.press("a"));
  f.driver().advanceMs(3000);
  EXPECT_EQ(f.held(), std::vector<int>{7});
  EXPECT_EQ(MyVar1::IconCount1, 1);
}

}  // namespace
}  // namespace vel::test
