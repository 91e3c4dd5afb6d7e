/*
 * Plays pick-ups on an inventory fixture, advancing its clock by hand and checking the screen at
 * chosen moments. A take begun with subtakeInv lasts 1600 ms: 300 to reach the centre, 300 of
 * bounce, 100 of delay, 400 of flight to the bar and 500 while the icon grows. For an item already
 * held, subtakeInv1 pulses for 800 ms and then grows an icon for 500. Input stays off for the
 * whole span, so the tests step to just before a boundary and then across it. Advances add up
 * within a test, so changing one moves the moment of each check after it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "levels/level1/my_var1.h"
#include "levels/level2/my_var2.h"
#include "inventory_fixture.h"

namespace vel::test {
namespace {

// The picture, the burst and the input switch at the boundaries of a take's stages.
TEST(Take, FlightStagesInEveryLevel) {
  for (int level : {1, 2, 3}) {
    SCOPED_TRACE(level);
    InventoryFixture f(level);
    // Holding item 3 first shows where the new one goes: the list turns from {3} into {9, 3}, the
    // newest in front.
    f.hold({3});
    f.driver.moveTo({600, 300});
    f.picture()->alpha = 0;  // a prop hid its own copy: the flight shows anyway
    f.inventory.subtakeInv(9);

    // No time has run yet, so these checks see what subtakeInv has set by the time it returns: the
    // list is already updated and the burst already waits, invisible, at the centre.
    EXPECT_FALSE(f.inputOn());
    EXPECT_EQ(f.driver.sound().played().back(), "object");
    EXPECT_EQ(f.held(), (std::vector<int>{9, 3}));
    EXPECT_EQ(f.picture()->currentFrame(), 9);
    EXPECT_EQ(f.at(f.picture()), (Point{600, 300}));
    EXPECT_EQ(f.picture()->scaleX, 0);
    EXPECT_EQ(f.picture()->alpha, 1);
    EXPECT_EQ(f.at(f.burst()), (Point{390, 200}));
    EXPECT_EQ(f.burst()->alpha, 0);
    EXPECT_EQ(f.burst()->scaleX, 1.2);

    f.run(300);  // first stage over, the bounce starts from 1.2
    EXPECT_EQ(f.at(f.picture()), (Point{390, 200}));
    EXPECT_DOUBLE_EQ(f.picture()->scaleX, 1.5);
    EXPECT_DOUBLE_EQ(f.burst()->alpha, 0.7);
    EXPECT_DOUBLE_EQ(f.burst()->scaleX, 1.2);
    EXPECT_EQ(f.zm, 0);

    f.run(300);  // the bounce ends; the 100 ms delay begins
    EXPECT_DOUBLE_EQ(f.burst()->alpha, 1);
    EXPECT_DOUBLE_EQ(f.burst()->scaleX, 1);
    f.run(90);
    EXPECT_EQ(f.burst()->x, 390) << "still waiting out the delay";
    EXPECT_EQ(f.at(f.picture()), (Point{390, 200}));
    f.run(10);
    EXPECT_EQ(f.burst()->x, -500);

    f.run(390);  // the sine-in flight to the bar's entry point
    // At 390 of the flight's 400 ms, position and scale must still be short of their end values;
    // the last 10 ms finish both.
    EXPECT_GT(f.picture()->x, 40);
    EXPECT_GT(f.picture()->scaleX, 0.4);
    f.run(10);
    EXPECT_EQ(f.picture()->x, -500) << "arrived and put away";
    EXPECT_EQ(f.picture()->scaleX, 1);
    // The older icon has moved on by one slot by the time the new one starts growing in slot 0.
    EXPECT_EQ(f.at(f.icon(9)), f.at(f.slot(0)));
    EXPECT_EQ(f.at(f.icon(3)), f.at(f.slot(1)));
    EXPECT_DOUBLE_EQ(f.icon(9)->scaleX, 0.8);

    f.run(490);
    EXPECT_FALSE(f.inputOn()) << "input stays off until the icon has grown";
    f.run(10);
    EXPECT_TRUE(f.inputOn());
    EXPECT_EQ(f.icon(9)->scaleX, 1);
  }
}

TEST(Take, ClearsSelectionAndScrollsTheBarBack) {
  InventoryFixture f(2);
  f.hold({4, 8});
  ASSERT_TRUE(f.pressIcon(8));
  // Stands in for a bar the player has scrolled; the take must bring it back to 0 within 200 ms,
  // long before its own end.
  f.inventory.bar().content()->y = -341;
  f.inventory.subtakeInv(9);
  EXPECT_TRUE(f.selected().empty());
  EXPECT_TRUE(f.highlightedSlots().empty());
  // Pressing icon 8 set this frame. That it equals the number of the item taken is a coincidence.
  EXPECT_EQ(f.caption()->currentFrame(), 9) << "the take leaves the caption alone";
  f.run(200);
  EXPECT_EQ(f.inventory.bar().content()->y, 0);
}

// A player cannot reach the bar or start another pick-up while a take runs.
TEST(Take, InputIsBlockedExactlyWhileItRuns) {
  InventoryFixture f(1);
  f.hold({3});
  auto pickup = std::make_shared<Clip>();
  pickup->look.shape = Look::Shape::Rect;
  pickup->look.width = pickup->look.height = 60;
  pickup->look.fill = 0xFF0000;
  pickup->x = 400;
  pickup->y = 300;
  int takes = 0;
  pickup->addEventListener(EventType::Press, HandlerId{pickup.get(), "take"}, [&](Event&) {
    ++takes;
    // The counter goes into the item number, so the first press takes item 21 and the last one
    // item 22.
    f.inventory.subtakeInv(20 + takes);
  });
  f.doc->addChild(pickup);

  ASSERT_TRUE(f.press(pickup.get()));
  // Presses are tried at 0, 100 and so on up to 1500 ms, each before the clock moves; the
  // sixteenth step reaches 1600, where input is back.
  for (int ms = 0; ms < 1600; ms += 100) {
    EXPECT_FALSE(f.press(pickup.get())) << ms;
    EXPECT_FALSE(f.pressIcon(3)) << ms;
    f.run(100);
  }
  EXPECT_TRUE(f.pressIcon(3));
  EXPECT_TRUE(f.press(pickup.get()));
  EXPECT_EQ(takes, 2);
}

// A take that code starts while another runs wins; the first one's tail does nothing.
TEST(Take, ASecondTakeFromCodeReplacesTheFirst) {
  InventoryFixture f(1);
  f.inventory.subtakeInv(3);
  // 650 ms lies in the first take's delay (600 to 700), so its flight and its icon's growth are
  // still to come when the second take starts.
  f.run(650);
  f.inventory.subtakeInv(4);
  f.run(1600);
  EXPECT_TRUE(f.inputOn());
  EXPECT_EQ(f.held(), (std::vector<int>{4, 3}));
  EXPECT_EQ(f.at(f.icon(4)), f.at(f.slot(0)));
  EXPECT_EQ(f.at(f.icon(3)), f.at(f.slot(1)));
  EXPECT_EQ(f.picture()->x, -500);
}

// The re-take pulses at the centre, keeps the list and makes one icon grow.
TEST(Take, RetakeOfACountedItem) {
  struct Case {
    // The icon expected to grow depends on the level: on level 1 it is that of item 9, first in
    // the list, and on levels 2 and 3 that of the counted item itself.
    int level, item, grows;
  };
  for (Case c : {Case{1, 5, 9}, Case{1, 7, 9}, Case{2, 5, 5}, Case{3, 20, 20}, Case{3, 21, 21}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " item " << c.item);
    InventoryFixture f(c.level);
    MyVar1::IconCount = MyVar2::IconCount = MyVar1::IconCount1 = 2;
    MyVar3::peesCount = MyVar3::srcCount = 2;
    f.hold({9, c.item});
    f.inventory.subtakeInv1(c.item);
    EXPECT_FALSE(f.inputOn());
    EXPECT_EQ(f.held(), (std::vector<int>{9, c.item}));
    EXPECT_EQ(f.at(f.picture()), (Point{390, 200}));
    EXPECT_EQ(f.picture()->currentFrame(), c.item);
    f.run(400);
    EXPECT_DOUBLE_EQ(f.picture()->scaleX, 1.8);
    f.run(400);
    EXPECT_EQ(f.picture()->x, -500);
    EXPECT_EQ(f.countText(c.item), "2");
    // Growth starts from a smaller scale on level 3 than on the other two levels.
    double from = c.level == 3 ? 0.4 : 0.8;
    EXPECT_DOUBLE_EQ(f.icon(c.grows)->scaleX, from);
    f.run(490);
    EXPECT_FALSE(f.inputOn());
    f.run(10);
    EXPECT_TRUE(f.inputOn());
  }
}

TEST(Take, FirstPieceOfACountedItemShowsItsCount) {
  InventoryFixture f(3);
  MyVar3::peesCount = 1;
  f.inventory.subtakeInv(20);
  // 300 + 300 + 100 + 400: the flight has just ended and the growth is at its starting scale.
  f.run(1100);
  EXPECT_DOUBLE_EQ(f.icon(20)->scaleX, 0.4) << "grows without a bounce from 0.4";
  EXPECT_EQ(f.countText(20), "1");
  EXPECT_TRUE(f.icon(20)->child<TextField>("gtxt")->visible);
  // Half of the 500 ms growth. A linear tween from 0.4 to 1 would stand at exactly 0.7 here.
  f.run(250);
  EXPECT_GT(f.icon(20)->scaleX, 0.7) << "the default easing is well past half way at half time";
}

TEST(Take, StartsAtTheLastKnownPointerPosition) {
  InventoryFixture f(1);
  f.driver.moveTo({123, 321});
  f.inventory.subtakeInv(2);
  EXPECT_EQ(f.at(f.picture()), (Point{123, 321}));
}

}  // namespace
}  // namespace vel::test
