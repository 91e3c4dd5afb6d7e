// Level 3's item close-up panel: every frame it shows can be left through the
// dismiss clip; each content's chain of taps and uses, its product swapped for
// the examined item, and the stage a later opening or a resume shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level3_driver.h"

namespace vel::test {
namespace {

using V = MyVar3;

// One tap of a content's chain: its control, the item it needs selected (0
// for none), and the frame the content shows after the tap and its stretch.
struct Step {
  // Child name under the panel's content, turned into a full path by content(s.control).
  const char* control;
  int item;
  // Set by the tap or use itself, before the stretch plays: the chain test reads it straight after
  // the click.
  bool* flag;
  // More than one frame past the frame before the tap means a stretch with input off. The matchbox
  // goes 1 to 28 and has one; the torch goes 1 to 2, then 2 to 3, and has none.
  int after;
};

// Steps are listed in tapping order, and each starts on the frame where the one before it ended.
struct Content {
  const char* name;
  // The item's number in the bar, and the panel frame that pressing its icon opens.
  int examined, frame;
  std::vector<Step> steps;
  // Held once the take of pt1 has run for kTakeMs, while the examined item is gone as soon as pt1
  // is pressed.
  int product;
  bool* taken;
};

// Two tests fetch the book as contents()[3], so a row added or moved before it breaks them. The
// list is built on the first call and shared by reference; a test that needs another row copies
// it.
const std::vector<Content>& contents() {
  static const std::vector<Content> all = {
      {"matchbox", 6, 2, {{"mc", 0, &V::open2, 28}}, 7, &V::matchstick_taken},
      {"liq", 12, 3, {{"mc", 0, &V::open7, 5}}, 13, &V::gel_taken},
      {"water", 17, 4, {{"mc", 18, &V::oil_hitted, 13}}, 19, &V::bruss1_taken},
      {"book", 22, 5,
       {{"mc", 0, &V::open10, 7}, {"mc1", 0, &V::open11, 13}, {"mc2", 0, &V::open12, 19}, {"mc3", 0, &V::open13, 24}},
       23, &V::flower_taken},
      {"iron", 39, 7, {{"mc", 0, &V::open18, 2}, {"mc1", 35, &V::blue1_hitted, 6}, {"mc2", 0, &V::open19, 7}}, 40,
       &V::iron1_taken},
      {"torch", 11, 10, {{"mc", 0, &V::open15, 2}, {"mc1", 0, &V::open16, 3}}, 29, &V::battery_taken},
  };
  return all;
}

// The map has neither chain nor product, so it stays out of contents() and is added by the dismiss
// test alone.
constexpr int kMap = 38, kMapFrame = 6;
constexpr const char* kPanel = "red.level.panel";
const Rect kPanelBox = Rect::of(150, 20, 646, 400);

// Strict comparisons: boxes that just share an edge do not overlap. With a ending at 100 and b
// starting at 100, b.x < a.right() is false, so a control may sit flush against the dismiss clip.
bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

class L3ItemPanel : public ::testing::Test, public Level3Driver {
 protected:
  void SetUp() override { play(); }
  // content() is the content clip itself, and content("mc") gives red.level.panel.content.mc.
  static std::string content(const std::string& part = "") {
    return std::string(kPanel) + ".content" + (part.empty() ? "" : "." + part);
  }
  // Frame 1 is the closed panel; an open one stands on the frame of its item.
  int panelFrame() const { return clip(kPanel)->currentFrame(); }
  // Dereferences the content clip, which is gone once the panel is closed, so call it only while a
  // content shows.
  int contentFrame() const { return clip(content())->currentFrame(); }
  std::string caption() const { return clip("red.level.ntxt")->currentLabel(); }
  // An icon or a slot of the bar highlighted.
  bool anythingSelected() const {
    // Dereferenced without a check, so each of the icons 1 to 45 has to exist in the level.
    for (int n = 1; n <= 45; ++n) {
      if (clip(icon(n))->currentFrame() == 2) return true;
    }
    // Slots have no fixed count: the walk goes nn0, nn1 and so on and ends at the first path that
    // finds no clip. A gap in the numbering would leave the later slots unread.
    for (int n = 0; const Clip* slot = clip("red.level.pannals.content.nn" + std::to_string(n)); ++n) {
      if (slot->currentFrame() == 2) return true;
    }
    return false;
  }
  // Holds the item and examines it; the torch's frame needs it used first.
  void examine(const Content& c) {
    if (c.examined == 11) V::torch_hitted = true;
    // Skipped when the item is already in the bar, so no second copy is given.
    if (!holds(c.examined)) give(c.examined);
    // A failed ASSERT returns from this helper alone; the calling test goes on to its next line.
    ASSERT_TRUE(press(icon(c.examined)));
    ASSERT_EQ(panelFrame(), c.frame);
  }
  // One step: its item given and selected when it needs one, its control
  // tapped, and its stretch played out.
  void take(const Step& s) {
    if (s.item) {
      give(s.item);
      ASSERT_TRUE(select(s.item));
    }
    ASSERT_TRUE(click(content(s.control))) << s.control;
    // Outlasts the longest stretch in the table, the matchbox's 27 frames from 1 to 28. The
    // content has to stop by itself on s.after for the next line to hold.
    advanceFrames(30);
    ASSERT_EQ(contentFrame(), s.after) << s.control;
  }
  bool dismiss() { return click(std::string(kPanel) + ".dismiss"); }
  // On the panel, clear of the dismiss clip, big enough for a finger, uncovered.
  void expectTappable(const std::string& path) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(exists(path));
    const Rect box = find(path)->getBounds(nullptr);
    // With both the top left and the bottom right corner inside, the whole box is inside.
    EXPECT_TRUE(kPanelBox.contains({box.x, box.y}) && kPanelBox.contains({box.right(), box.bottom()}));
    // The shorter side decides: 40 by 40 passes, 38 by 90 does not.
    EXPECT_GE(std::min(box.width, box.height), 40);
    // The dismiss clip would overlap itself, so it skips this check.
    if (path.find("dismiss") == std::string::npos) {
      EXPECT_FALSE(overlaps(box, find(std::string(kPanel) + ".dismiss")->getBounds(nullptr)));
    }
    EXPECT_TRUE(reachable(path));
  }
};

TEST_F(L3ItemPanel, EveryFrameItShowsIsLeftThroughTheDismissClip) {
  // A copy, so that the map's row does not end up in the list the other tests share.
  std::vector<Content> shown = contents();
  // The null flag is harmless here because this test reads neither product nor taken.
  shown.push_back({"map", kMap, kMapFrame, {}, 0, nullptr});
  for (const Content& c : shown) {
    SCOPED_TRACE(c.name);
    examine(c);
    if (c.examined != 11) {  // the torch's frame is not opened by examining
      EXPECT_FALSE(anythingSelected()) << "an examined item is not selected";
      EXPECT_EQ(caption(), "end");
    }
    EXPECT_FALSE(reachable(hotspot(1, 3))) << "the open panel covers the scene";
    EXPECT_FALSE(reachable("red.level.Right_btn"));
    expectTappable(std::string(kPanel) + ".dismiss");
    if (c.examined == kMap) {
      // Lifts the map's cover first; the twelve points are checked on the frame behind it.
      ASSERT_TRUE(click(content("mc")));
      for (int k = 1; k <= 12; ++k) expectTappable(content("m" + std::to_string(k)));
    }
    // Leaving half-way, where the content waits on a later stage, too.
    if (c.steps.size() > 1) take(c.steps[0]);
    // Selects the item whose content is open, which gives the dismissal below a selection to
    // clear.
    ASSERT_TRUE(select(c.examined)) << "the bar stays usable";
    EXPECT_EQ(panelFrame(), c.frame);
    ASSERT_TRUE(dismiss());
    EXPECT_EQ(panelFrame(), 1);
    EXPECT_FALSE(exists(content()));
    EXPECT_EQ(caption(), "end");
    EXPECT_FALSE(anythingSelected());
    EXPECT_TRUE(holds(c.examined)) << "dismissing gives nothing up";
    EXPECT_TRUE(reachable(hotspot(1, 3)));
    EXPECT_TRUE(open(1, 3)) << "the game goes on";
    // All rows run in one level, so the zoom has to be closed before the next item is examined.
    ASSERT_TRUE(closeZoom(1));
  }
}

TEST_F(L3ItemPanel, EachContentPlaysItsChainAndSwapsTheExaminedItemForItsProduct) {
  for (const Content& c : contents()) {
    SCOPED_TRACE(c.name);
    examine(c);
    EXPECT_EQ(contentFrame(), 1);
    for (const Step& s : c.steps) {
      if (s.item) {
        give(s.item);
        // The item is in the bar but not selected; the tap lands and must still leave the flag
        // unset.
        ASSERT_TRUE(click(content(s.control)));
        EXPECT_FALSE(*s.flag) << "the use needs its item selected";
        // A wrong item for either use: the water needs 18 and is tried with 35, the iron needs 35
        // and is tried with 18.
        const int other = s.item == 18 ? 35 : 18;
        give(other);
        ASSERT_TRUE(select(other));
        ASSERT_TRUE(click(content(s.control)));
        EXPECT_FALSE(*s.flag) << "another item does nothing";
        ASSERT_TRUE(select(s.item));
      }
      // Read after the refused attempts, so it is the frame the accepted tap starts from.
      const int before = contentFrame();
      expectTappable(content(s.control));
      ASSERT_TRUE(click(content(s.control)));
      EXPECT_TRUE(*s.flag);
      if (s.item) {
        EXPECT_FALSE(holds(s.item)) << "the used item leaves the bar";
        EXPECT_FALSE(anythingSelected());
      }
      if (s.after > before + 1) {
        EXPECT_FALSE(inputOn()) << "the stretch plays with input off";
        // Stops one frame short of input coming back. For the matchbox 28 - 1 - 3 = 24 frames pass
        // with input off, and the 25th turns it on. The shortest stretches, 1 to 5 and 2 to 6,
        // leave 1 here; a row spanning two frames would ask for -1.
        advanceFrames(s.after - before - 3);
        EXPECT_FALSE(inputOn());
        advanceFrames(1);
        EXPECT_TRUE(inputOn());
      }
      // Input returns a little before the stretch's last frame. These frames cover the rest and
      // show that the content then stands still.
      advanceFrames(3);
      EXPECT_EQ(contentFrame(), s.after) << "it waits on the next stage";
    }
    EXPECT_EQ(clip(content())->currentLabel(), "end");
    const std::string pt1 = content("pt1");
    expectTappable(pt1);
    // Read before the press, because the press closes the panel and the content goes with it.
    const Point at = find(pt1)->localToGlobal(Point{0, 0});
    ASSERT_TRUE(press(pt1));
    EXPECT_TRUE(*c.taken);
    const DisplayObject* marker = find("red.level.called1");
    EXPECT_EQ((Point{marker->x, marker->y}), at);
    EXPECT_EQ(panelFrame(), 1) << "the product closes the panel";
    EXPECT_EQ(caption(), "end");
    EXPECT_FALSE(holds(c.examined));
    advanceMs(kTakeMs);
    EXPECT_TRUE(holds(c.product));
    EXPECT_FALSE(anythingSelected());
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(open(1, 3)) << "the game goes on";
    ASSERT_TRUE(closeZoom(1));
  }
}

TEST_F(L3ItemPanel, AReopenedOrResumedContentShowsTheStageReachedWithoutReplaying) {
  const Content& book = contents()[3];
  examine(book);
  // Stops before the last step, which leaves the book waiting on frame 19 with open10, open11 and
  // open12 set.
  for (std::size_t k = 0; k + 1 < book.steps.size(); ++k) take(book.steps[k]);
  ASSERT_TRUE(dismiss());
  ASSERT_TRUE(press(icon(book.examined)));
  // 24 - 5 = 19, the frame the third step ended on.
  EXPECT_EQ(contentFrame(), book.steps.back().after - 5) << "three skips in a row, straight to the last tap";
  EXPECT_TRUE(inputOn());
  take(book.steps.back());
  ASSERT_TRUE(dismiss());

  saveAndResume();
  ASSERT_TRUE(press(icon(book.examined)));
  // All four flags are set by now, so the opening goes past each stage to the product.
  EXPECT_EQ(clip(content())->currentLabel(), "end") << "four skips";
  EXPECT_TRUE(inputOn());
  EXPECT_TRUE(reachable(content("pt1")));
  ASSERT_TRUE(press(content("pt1")));
  advanceMs(kTakeMs);
  EXPECT_TRUE(holds(book.product));
  EXPECT_FALSE(holds(book.examined));
}

TEST_F(L3ItemPanel, WhileAContentShowsAnotherExaminableItemOnlyChangesTheSelection) {
  // Makes the torch examinable, so that its press could open frame 10 if the book were not
  // showing.
  V::torch_hitted = true;
  give(11);
  examine(contents()[3]);
  ASSERT_TRUE(press(icon(11)));
  // Still the book's frame; the torch would show 10 and the matchbox 2.
  EXPECT_EQ(panelFrame(), 5);
  EXPECT_EQ(clip(icon(11))->currentFrame(), 2);
  give(6);
  ASSERT_TRUE(press(icon(6)));
  EXPECT_EQ(panelFrame(), 5);
  EXPECT_EQ(clip(icon(6))->currentFrame(), 2);
}

// Uses the driver as a plain object and gets the matchbox by walking to it and pressing it, where
// the fixture's tests call give().
TEST(L3ItemPanelPlayed, TheMatchboxIsPickedUpExaminedAndLeftAndTheGameGoesOn) {
  Level3Driver game;
  game.play();
  game.walkTo(5);
  ASSERT_TRUE(game.press(Level3Driver::hub(5) + ".matchbox.pt1"));
  game.advanceMs(Level3Driver::kTakeMs);
  ASSERT_TRUE(game.holds(6));
  ASSERT_TRUE(game.press(Level3Driver::icon(6)));
  ASSERT_EQ(game.clip(kPanel)->currentFrame(), 2);
  ASSERT_TRUE(game.click(std::string(kPanel) + ".dismiss"));
  EXPECT_EQ(game.clip(kPanel)->currentFrame(), 1);
  game.walkTo(4);
  EXPECT_TRUE(game.open(4, 4));
  EXPECT_TRUE(game.arrowsHidden());
  ASSERT_TRUE(game.closeZoom(4));

  ASSERT_TRUE(game.press(Level3Driver::icon(6)));
  ASSERT_TRUE(game.click(std::string(kPanel) + ".content.mc"));
  // Longer than the matchbox's stretch from 1 to 28, so pt1 is there to press.
  game.advanceFrames(30);
  ASSERT_TRUE(game.press(std::string(kPanel) + ".content.pt1"));
  game.advanceMs(Level3Driver::kTakeMs);
  EXPECT_TRUE(game.holds(7));
  EXPECT_FALSE(game.holds(6));
  game.walkTo(1);
  EXPECT_TRUE(game.open(1, 3));
}

}  // namespace
}  // namespace vel::test
