/*
 * Fills a level's bar through InventoryFixture and compares icon positions with slot positions.
 * hold() writes the list and runs the set-up, which gives slot 0 to the newest item and parks what
 * finds no slot. The counts behind some items are statics of the level's store, so they outlive a
 * fixture and are set before the code that reads them.
 */
#include <gtest/gtest.h>

#include "levels/level1/my_var1.h"
#include "inventory_fixture.h"

namespace vel::test {
namespace {

TEST(Bar, ResumedListIsLaidOutNewestFirst) {
  for (int level : {1, 2, 3}) {
    SCOPED_TRACE(level);
    InventoryFixture f(level);
    // hold() pushes from the back (30, 3, then 12), so the list reads 12, 3, 30 and 12 gets slot
    // 0.
    f.hold({12, 3, 30});
    EXPECT_EQ(f.at(f.icon(12)), f.at(f.slot(0)));
    EXPECT_EQ(f.at(f.icon(3)), f.at(f.slot(1)));
    EXPECT_EQ(f.at(f.icon(30)), f.at(f.slot(2)));
    EXPECT_TRUE(f.selected().empty());
    EXPECT_EQ(f.caption()->currentFrameLabel(), "end");
    ASSERT_TRUE(f.pressIcon(30)) << "the set-up wires the icons";
  }
}

TEST(Bar, EmptyListLeavesIconsWhereTheyAre) {
  InventoryFixture f(1);
  // An arbitrary marker: still finding 77 after the set-up shows that nothing moved the icon.
  f.icon(6)->x = 77;
  f.hold({});
  EXPECT_EQ(f.icon(6)->x, 77);
  EXPECT_TRUE(f.inventory.bar().icon(6)->hasEventListener(EventType::Press));
}

TEST(Bar, Level3NewGameParksTheCountedItems) {
  InventoryFixture f(3);
  f.hold({});
  for (int item : {20, 21}) {
    EXPECT_EQ(f.icon(item)->x, -500);
    EXPECT_EQ(f.countText(item), "0");
  }
}

TEST(Bar, EverySlotAndHeldIconIsOnTheStage) {
  for (int level : {1, 2, 3}) {
    SCOPED_TRACE(level);
    InventoryFixture f(level);
    MyVar3::peesCount = MyVar3::srcCount = 1;  // level 3's counted items are held too
    std::vector<int> items;  // one of the level's items for each slot
    // Numbers the level has no item for are skipped. lastSlot() is an index, so `<=` collects one
    // item more than its value. The loop ends only if the level has at least as many items as
    // slots.
    for (int n = 1; static_cast<int>(items.size()) <= f.inventory.bar().lastSlot(); ++n) {
      if (f.inventory.bar().rules().hasItem(n)) items.push_back(n);
    }
    f.hold(items);
    for (int k = 0; k <= f.inventory.bar().lastSlot(); ++k) {
      f.pageTo(f.icon(items[k]));
      // An icon may cover its slot, so reaching either one will do here; the next line insists on
      // the icon itself.
      EXPECT_TRUE(f.driver.tapPoint(f.slot(k)) || f.driver.tapPoint(f.icon(items[k]))) << "slot " << k;
      EXPECT_TRUE(f.driver.tapPoint(f.icon(items[k]))) << "item " << items[k];
    }
  }
}

// More held items than slots: the oldest wait parked and come back as slots free up.
TEST(Bar, ItemsBeyondTheLastSlotWaitParked) {
  struct Case {
    int level;
    Point parked;
  };
  // A negative parked y means that only x is checked for that level.
  for (Case c : {Case{1, {1500, 1000}}, Case{3, {-500, -1}}}) {
    SCOPED_TRACE(c.level);
    InventoryFixture f(c.level);
    MyVar3::peesCount = MyVar3::srcCount = 1;
    const int slots = f.inventory.bar().lastSlot() + 1;
    std::vector<int> items;
    // With six slots, for example, the items are 1 to 7, and item 7 is left without a slot.
    for (int n = 1; n <= slots + 1; ++n) items.push_back(n);  // item slots + 1 is the oldest
    f.hold(items);
    const int oldest = slots + 1;
    EXPECT_EQ(f.icon(oldest)->x, c.parked.x);
    if (c.parked.y >= 0) {
      EXPECT_EQ(f.icon(oldest)->y, c.parked.y);
    }
    EXPECT_FALSE(f.driver.tapPoint(f.icon(oldest)));

    f.inventory.subtakeInv(40);  // one more pushes the next oldest off the bar
    // Lets the take animation finish before positions are read.
    f.run(1600);
    EXPECT_EQ(f.icon(oldest - 1)->x, c.parked.x);
    EXPECT_EQ(f.at(f.icon(40)), f.at(f.slot(0)));
    // With six slots the list is now 40, 1, 2, 3, 4, 5, 6, so items[4], which is item 5, sits in
    // the last slot, index 5.
    ASSERT_TRUE(f.pressIcon(items[slots - 2]));
    EXPECT_EQ(f.highlightedSlots(), (std::vector<int>{slots - 1}));

    // Removes the selected item; in the six-slot example item 6 then moves into slot 5.
    f.inventory.coomonremo();
    EXPECT_EQ(f.at(f.icon(oldest - 1)), f.at(f.slot(slots - 1))) << "a freed slot takes the next in line";
    f.inventory.prev();
    EXPECT_TRUE(f.highlightedSlots().empty());
  }
}

TEST(CountTexts, Levels1And2ShowTheStoreCounts) {
  InventoryFixture f(1);
  MyVar1::IconCount = 2;
  MyVar1::IconCount1 = 3;
  f.inventory.same_obj_funs();
  EXPECT_EQ(f.countText(5), "2");
  EXPECT_EQ(f.countText(7), "3");
  MyVar1::IconCount = 1;
  f.inventory.icon_hitted_text();
  EXPECT_EQ(f.countText(5), "1");
}

TEST(CountTexts, Level3CountAtZeroTakesTheItemOut) {
  InventoryFixture f(3);
  MyVar3::srcCount = 1;
  f.hold({9, 21, 4});
  // Only the count changes here; the list still holds 21 until ytextFun sees the zero, removes it
  // and moves item 4 from slot 2 to slot 1.
  MyVar3::srcCount = 0;
  f.inventory.ytextFun();
  EXPECT_EQ(f.held(), (std::vector<int>{9, 4}));
  EXPECT_EQ(f.icon(21)->x, -500);
  EXPECT_EQ(f.at(f.icon(4)), f.at(f.slot(1)));
  EXPECT_EQ(f.countText(21), "0");
}

}  // namespace
}  // namespace vel::test
