/*
 * Exercises the level 3 inventory helpers that edit static lists, request a hub layout or clear
 * the selection. Taking a held item out and laying the bar out again are separate calls here:
 * PanelSpliceFun leaves a gap until newloops closes it. CountingHub counts its MoveFun1 calls,
 * which shows whether newcall asked for a layout.
 */
#include <gtest/gtest.h>

#include "engine/state/static_table.h"
#include "inventory_fixture.h"

namespace vel::test {
namespace {

List spots(std::initializer_list<int> numbers) { return numberList(numbers); }

TEST(Level3Lists, MarrSpliceRemovesASpotOnce) {
  InventoryFixture f(3);
  MyVar3::MArr1 = spots({1, 2, 3, 4, 5});
  // The second argument is a spot number, not an index: index 2 would have removed the 3.
  f.inventory.MarrSpliceFun(1, 2);
  EXPECT_EQ(MyVar3::MArr1, spots({1, 3, 4, 5}));
  f.inventory.MarrSpliceFun(1, 2);
  EXPECT_EQ(MyVar3::MArr1, spots({1, 3, 4, 5}));
  MyVar3::MArr5 = spots({1, 2});
  f.inventory.MarrSpliceFun(5, 2);
  EXPECT_EQ(MyVar3::MArr5, spots({1}));
  EXPECT_EQ(MyVar3::MArr1, spots({1, 3, 4, 5}));
}

class CountingHub : public Clip, public SpotLayout {
 public:
  void MoveFun1() override { ++layouts; }
  int layouts = 0;
};

TEST(Level3Lists, NewcallLaysHub1OutOnlyOnMain) {
  InventoryFixture f(3);
  auto wrapper = std::make_shared<Clip>();
  wrapper->name = "dor1";
  auto hub = std::make_shared<CountingHub>();
  hub->name = "dor";
  wrapper->addChild(hub);
  f.doc->addChild(wrapper);
  f.inventory.newcall();
  EXPECT_EQ(hub->layouts, 1);
  f.doc->gotoAndStop("f1");
  f.doc->addChild(wrapper);  // the wrapper is code's here, so it outlives the frame
  f.inventory.newcall();
  EXPECT_EQ(hub->layouts, 1);
}

TEST(Level3Lists, PanelSpliceThenNewloopsClosesTheGap) {
  InventoryFixture f(3);
  f.hold({7, 38, 5});
  ASSERT_TRUE(f.pressIcon(5));
  const double y = f.icon(38)->y;
  // Item 5 moves to index 1 in the list, but its icon stays at slot 2 until newloops runs.
  f.inventory.PanelSpliceFun(38);
  EXPECT_EQ(f.held(), (std::vector<int>{7, 5}));
  EXPECT_EQ(f.at(f.icon(38)), (Point{-500, y}));
  EXPECT_TRUE(f.selected().empty());
  EXPECT_TRUE(f.highlightedSlots().empty());
  EXPECT_NE(f.at(f.icon(5)), f.at(f.slot(1))) << "not laid out until asked";
  f.inventory.newloops();
  EXPECT_EQ(f.at(f.icon(5)), f.at(f.slot(1)));
}

TEST(Level3Lists, PanMdFunKeepsTheCaption) {
  InventoryFixture f(3);
  f.hold({7, 5});
  ASSERT_TRUE(f.pressIcon(7));
  f.inventory.panMdFun();
  EXPECT_TRUE(f.selected().empty());
  EXPECT_TRUE(f.highlightedSlots().empty());
  // Level 3 captions use the item number as the frame, so 7 is still the caption of item 7.
  EXPECT_EQ(f.caption()->currentFrame(), 7);
}

}  // namespace
}  // namespace vel::test
