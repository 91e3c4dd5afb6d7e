/*
 * Presses icons and checks the parts that must change together: the icon's frame, the slot
 * highlight, the caption and the close-up panel. Presses go through a tap point on the stage,
 * except where a test calls the inventory directly for an icon that cannot be reached. Levels 1
 * and 2 behave differently from level 3 in toggling, in captions and in what opening a close-up
 * does to the selection.
 */
#include <gtest/gtest.h>

#include "inventory_fixture.h"

namespace vel::test {
namespace {

TEST(Selection, PressSelectsAndNamesTheItem) {
  struct Case {
    int level, captionFrame;
    std::string sound;
  };
  // Item 9 has caption frame 10 in levels 1 and 2 but frame 9 in level 3, which is also the only
  // one of the three to sound on a press.
  for (Case c : {Case{1, 10, ""}, Case{2, 10, ""}, Case{3, 9, "Button"}}) {
    SCOPED_TRACE(c.level);
    InventoryFixture f(c.level);
    f.hold({4, 9, 2});
    // Starts the icon fully transparent, so the alpha check below shows that the press itself
    // restores it.
    f.icon(9)->alpha = 0;
    f.driver.sound().clearCalls();
    ASSERT_TRUE(f.pressIcon(9));
    EXPECT_EQ(f.selected(), (std::vector<int>{9}));
    EXPECT_EQ(f.highlightedSlots(), (std::vector<int>{1}));
    EXPECT_EQ(f.caption()->currentFrame(), c.captionFrame);
    EXPECT_EQ(f.icon(9)->alpha, 1);
    EXPECT_EQ(f.inventory.anothermov(), f.icon(9));
    EXPECT_EQ(f.driver.sound().played(), c.sound.empty() ? std::vector<std::string>{}
                                                         : std::vector<std::string>{c.sound});
    ASSERT_TRUE(f.pressIcon(2));  // another item takes the selection over
    EXPECT_EQ(f.selected(), (std::vector<int>{2}));
    EXPECT_EQ(f.highlightedSlots(), (std::vector<int>{2}));
  }
}

// Levels 1 and 2 keep a pressed item selected; level 3 toggles it.
TEST(Selection, SecondPressOnTheSelectedItem) {
  struct Case {
    int level;
    std::vector<int> selected, slots;
    std::string captionLabel;
  };
  // In levels 1 and 2 the caption stays on the item's own frame, which has no label; in level 3
  // the second press sends it back to "end".
  for (const Case& c : {Case{1, {9}, {1}, ""}, Case{2, {9}, {1}, ""}, Case{3, {}, {}, "end"}}) {
    SCOPED_TRACE(c.level);
    InventoryFixture f(c.level);
    f.hold({4, 9});
    ASSERT_TRUE(f.pressIcon(9));
    ASSERT_TRUE(f.pressIcon(9));
    EXPECT_EQ(f.selected(), c.selected);
    EXPECT_EQ(f.highlightedSlots(), c.slots);
    EXPECT_EQ(f.caption()->currentFrameLabel(), c.captionLabel);
  }
}

TEST(Selection, IconNotHeldHighlightsNoSlot) {
  InventoryFixture f(1);
  f.hold({4});
  f.inventory.inventrys();
  f.inventory.pressIcon(*f.icon(30));  // parked off the stage: only code can press it
  EXPECT_EQ(f.selected(), (std::vector<int>{30}));
  // The highlight follows the item's place in the held list. Item 30 has none, so its icon is
  // selected without a slot.
  EXPECT_TRUE(f.highlightedSlots().empty());
}

TEST(Selection, WiringTwiceAddsNoSecondHandler) {
  // Level 3 is used because its presses toggle. In levels 1 and 2 a handler run twice would still
  // leave the item selected and hide the doubling.
  InventoryFixture f(3);
  f.hold({4});
  // hold() has already wired the icons through the bar's set-up, so this is the second wiring.
  f.inventory.inventrys();
  ASSERT_TRUE(f.pressIcon(4));
  EXPECT_EQ(f.selected(), (std::vector<int>{4})) << "a doubled toggle would have deselected it";
}

TEST(Panel, Level1OpensKeepsAndCloses) {
  InventoryFixture f(1);
  f.hold({17, 4});
  ASSERT_TRUE(f.pressIcon(17));
  EXPECT_EQ(f.caption()->currentFrame(), 18);
  EXPECT_EQ(f.panel()->currentFrame(), 4);
  // The fixture parks the panel at x 1000; opening brings it to the origin, and closing sends it
  // back.
  EXPECT_EQ(f.at(f.panel()), (Point{0, 0}));
  EXPECT_EQ(f.selected(), (std::vector<int>{17})) << "stays selected while its close-up shows";

  ASSERT_TRUE(f.pressIcon(4));  // a close-up item of its own, but another close-up shows
  EXPECT_EQ(f.selected(), (std::vector<int>{4}));
  EXPECT_EQ(f.panel()->currentFrame(), 4);
  ASSERT_TRUE(f.pressIcon(17));
  EXPECT_EQ(f.panel()->currentFrame(), 4) << "its own close-up stays open";

  // The panel's own button undoes everything at once: selection, highlight, caption, panel frame
  // and position.
  ASSERT_TRUE(f.press(f.panel()->getChildByName("btn")));
  EXPECT_TRUE(f.selected().empty());
  EXPECT_TRUE(f.highlightedSlots().empty());
  EXPECT_EQ(f.caption()->currentFrame(), 1);
  EXPECT_EQ(f.panel()->currentFrame(), 1);
  EXPECT_EQ(f.at(f.panel()), (Point{1000, 0}));

  // Item 4 was refused while the other close-up showed; with the panel back on frame 1 the same
  // press opens frame 2.
  ASSERT_TRUE(f.pressIcon(4));
  EXPECT_EQ(f.panel()->currentFrame(), 2);
}

TEST(Panel, CloseupFramesPerLevel) {
  struct Case {
    int level, item, frame;
  };
  // Frame 1 is the closed panel, so the two rows for item 9 cover items without a close-up.
  for (Case c : {Case{1, 4, 2}, Case{1, 52, 3}, Case{1, 49, 13}, Case{2, 15, 2}, Case{2, 25, 3}, Case{2, 30, 4},
                 Case{3, 6, 2}, Case{3, 22, 5}, Case{3, 39, 7}, Case{1, 9, 1}, Case{3, 9, 1}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " item " << c.item);
    // Each case needs a fresh panel, since a close-up left open would keep the next one from
    // opening.
    InventoryFixture f(c.level);
    f.hold({c.item});
    ASSERT_TRUE(f.pressIcon(c.item));
    EXPECT_EQ(f.panel()->currentFrame(), c.frame);
  }
}

TEST(Panel, Level3OpensOnlyFromClosedAndUnselectsTheItem) {
  InventoryFixture f(3);
  f.hold({12, 6});
  ASSERT_TRUE(f.pressIcon(12));
  EXPECT_EQ(f.panel()->currentFrame(), 3);
  // Unlike in level 1, opening the close-up returns the icon to its unselected frame.
  EXPECT_EQ(f.icon(12)->currentFrame(), 1);
  EXPECT_TRUE(f.highlightedSlots().empty());
  EXPECT_EQ(f.caption()->currentLabel(), "end") << "an examined item is not named";
  EXPECT_EQ(f.at(f.panel()), (Point{0, 0})) << "level 3 never moves its panel";

  ASSERT_TRUE(f.pressIcon(6));  // only its selection changes while a close-up shows
  EXPECT_EQ(f.panel()->currentFrame(), 3);
  EXPECT_EQ(f.selected(), (std::vector<int>{6}));
}

TEST(Panel, Level3TorchOpensOnceUsedAndNotOverAnotherCloseup) {
  struct Case {
    bool torchUsed;
    int panelBefore, panelAfter;
  };
  // Only the second row opens frame 10: the torch has been used and the panel is closed. Unused,
  // it leaves the panel on 1; with frame 3 or 11 showing, that frame stays.
  for (Case c : {Case{false, 1, 1}, Case{true, 1, 10}, Case{true, 3, 3}, Case{true, 11, 11}}) {
    SCOPED_TRACE(testing::Message() << c.torchUsed << " " << c.panelBefore);
    InventoryFixture f(3);
    MyVar3::torch_hitted = c.torchUsed;
    f.hold({11});
    f.panel()->gotoAndStop(c.panelBefore);
    ASSERT_TRUE(f.pressIcon(11));
    EXPECT_EQ(f.panel()->currentFrame(), c.panelAfter);
    EXPECT_EQ(f.selected(), (std::vector<int>{11})) << "the press also selects the torch";
  }
}

}  // namespace
}  // namespace vel::test
