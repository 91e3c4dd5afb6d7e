/*
 * Tests how items leave the inventory and what is cleared with them. coomonremo takes out the
 * selected item, runRemover runs one of the level's removals by name, and prev clears the
 * selection while the list stays out of it. After a removal the remaining icons must sit at the
 * slots of their new indexes, with no icon or slot left highlighted. Levels 1 and 2 park an icon
 * at a fixed point, while level 3 changes its x alone.
 */
#include <gtest/gtest.h>

#include "inventory_fixture.h"

namespace vel::test {
namespace {

TEST(Drop, SelectedItemLeavesAndTheRestCloseUp) {
  for (int level : {1, 2, 3}) {
    SCOPED_TRACE(level);
    InventoryFixture f(level);
    f.hold({8, 14, 3, 22});
    ASSERT_TRUE(f.pressIcon(3));
    // Read before the drop, because level 3 keeps the icon's y when it parks it.
    const double yBefore = f.icon(3)->y;
    // On level 3 the press itself plays "Button", so the record is emptied to leave just the
    // sounds of the drop.
    f.driver.sound().clearCalls();
    f.inventory.coomonremo();
    EXPECT_EQ(f.held(), (std::vector<int>{8, 14, 22}));
    EXPECT_EQ(f.at(f.icon(22)), f.at(f.slot(2)));
    EXPECT_TRUE(f.selected().empty());
    EXPECT_TRUE(f.highlightedSlots().empty());
    if (level == 3) {
      EXPECT_EQ(f.at(f.icon(3)), (Point{-500, yBefore}));
      EXPECT_EQ(f.caption()->currentFrameLabel(), "end");
      EXPECT_EQ(f.driver.sound().played(), (std::vector<std::string>{"Button"}));
    } else {
      EXPECT_EQ(f.at(f.icon(3)), (Point{1500, 1000}));
      EXPECT_EQ(f.caption()->currentFrame(), 1);
      EXPECT_TRUE(f.driver.sound().played().empty());
    }
  }
}

TEST(Drop, WithNothingPressedChangesNothing) {
  InventoryFixture f(1);
  f.hold({8, 14});
  f.inventory.coomonremo();
  EXPECT_EQ(f.held(), (std::vector<int>{8, 14}));
}

TEST(Removers, EachTakesItsItemsOut) {
  struct Case {
    int level;
    std::string name;
    std::vector<int> before, after, parked;
  };
  // The same name can remove different items: lighterfun takes item 1 on level 1 and item 30 on
  // level 2. Parking doesn't depend on being held either: boxfun finds 11 and 13 in the list but
  // parks 10 and 12 as well.
  const Case cases[] = {
      {1, "keyfun", {9, 4, 6}, {9, 6}, {4}},
      {1, "lighterfun", {1, 2}, {2}, {1}},
      {2, "lighterfun", {30, 1}, {1}, {30}},
      {1, "arrow_used_fun", {5, 7}, {7}, {5}},
      {1, "battery_used_fun", {5, 7}, {5}, {7}},
      {2, "boxfun", {11, 9, 13}, {9}, {10, 11, 12, 13}},
      {1, "bananafun", {9}, {9}, {11}},  // not held: parked all the same
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.name);
    InventoryFixture f(c.level);
    f.hold(c.before);
    // Gives the checks below a selection to clear. The pressed item is itself removed in some
    // cases (lighterfun with item 1) and stays in others (keyfun with item 9).
    ASSERT_TRUE(f.pressIcon(c.before.front()));
    ASSERT_TRUE(f.inventory.runRemover(c.name));
    EXPECT_EQ(f.held(), c.after);
    for (int item : c.parked) EXPECT_EQ(f.at(f.icon(item)), (Point{1500, 1000})) << item;
    for (std::size_t k = 0; k < c.after.size(); ++k) EXPECT_EQ(f.at(f.icon(c.after[k])), f.at(f.slot(int(k))));
    EXPECT_TRUE(f.selected().empty());
    EXPECT_TRUE(f.highlightedSlots().empty());
    EXPECT_EQ(f.caption()->currentFrame(), 1);
  }
}

TEST(Removers, NamesAreLevelsOwn) {
  InventoryFixture f(2);
  EXPECT_FALSE(f.inventory.runRemover("keyfun"));
  InventoryFixture g(3);
  EXPECT_FALSE(g.inventory.runRemover("arrow_used_fun"));
}

TEST(Prev, ClearsTheSelectionAndLevel3KeepsTheCaption) {
  struct Case {
    int level, captionFrame;
  };
  // Pressing item 9 puts the level 3 caption on frame 9, and prev leaves it there; the other
  // levels go back to frame 1.
  for (Case c : {Case{1, 1}, Case{2, 1}, Case{3, 9}}) {
    SCOPED_TRACE(c.level);
    InventoryFixture f(c.level);
    f.hold({9});
    ASSERT_TRUE(f.pressIcon(9));
    f.inventory.prev();
    EXPECT_TRUE(f.selected().empty());
    EXPECT_TRUE(f.highlightedSlots().empty());
    EXPECT_EQ(f.caption()->currentFrame(), c.captionFrame);
  }
}

}  // namespace
}  // namespace vel::test

namespace vel::test {
namespace {

// Level 3 highlights the slot of an examined item whose close-up opened; the
// slot the shortened list gives up must not keep that highlight.
TEST(Drop, Level3LeavesNoHighlightOnTheFreedSlot) {
  // Item 5 has index 1, a slot that is empty once the list is down to item 7. Clearing just the
  // slots still in use would stop at slot 0 and miss it.
  InventoryFixture f(3);
  f.hold({7, 5});
  ASSERT_TRUE(f.pressIcon(5));
  f.inventory.coomonremo();
  EXPECT_TRUE(f.highlightedSlots().empty());
}

}  // namespace
}  // namespace vel::test
