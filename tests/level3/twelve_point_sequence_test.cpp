// The map's twelve-point sequence in level 3's item panel: the two accepted
// orders (as point names), the flap it needs opened, visits that a wrong tap
// spoils, and the solve that retires the flap's spot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level3_driver.h"
#include "props/listed_scene_hub.h"
#include "levels/level3/l3_twelve_point_sequence.h"
#include "props/frame_refs.h"

namespace vel::test {
namespace {

using V = MyVar3;

constexpr int kMap = 38;
// The two orders differ only in where 9 and 7 stand: one of them is the third tap and the other
// the last. Both start with 11 and leave out 2, which the tests use as the point outside the
// route.
const std::vector<int> kOrderA = {11, 1, 9, 4, 6, 5, 3, 7};
const std::vector<int> kOrderB = {11, 1, 7, 4, 6, 5, 3, 9};

class L3TwelvePoints : public ::testing::Test, public Level3Driver {
 protected:
  void SetUp() override {
    play();
    give(kMap);
  }
  static std::string map(const std::string& part = "") {
    return "red.level.panel.content" + (part.empty() ? "" : "." + part);
  }
  // point(11) is red.level.panel.content.m11; the sequence records the same short name, m11, for
  // its tap.
  static std::string point(int k) { return map("m" + std::to_string(k)); }
  // Null when the panel shows no content or one of another type, which toPoints() checks before it
  // reads the entry.
  L3TwelvePointSequence* sequence() const { return dynamic_cast<L3TwelvePointSequence*>(find(map())); }
  int frame() const { return clip(map())->currentFrame(); }
  // Looks the frame up by its label, so the tests do not depend on the frame numbers in the art.
  int labelled(const char* label) const { return frameNumber(*clip(map()), label); }
  // The map examined, and its cover lifted.
  void toPoints() {
    ASSERT_TRUE(press(icon(kMap)));
    ASSERT_NE(sequence(), nullptr);
    ASSERT_EQ(frame(), labelled(L3TwelvePointSequence::kCoverLabel));
    ASSERT_TRUE(click(map("mc")));
    ASSERT_EQ(frame(), labelled(L3TwelvePointSequence::kPointsLabel));
    // Each opening begins with an empty entry, whatever an earlier visit tapped.
    ASSERT_EQ(sequence()->entered(), "");
  }
  void tap(const std::vector<int>& points) {
    for (int k : points) ASSERT_TRUE(click(point(k))) << "point " << k;
  }
  bool dismiss() { return click("red.level.panel.dismiss"); }
  // Whether spot 2 of hub 1, the flap's, can still be opened. The cast result is dereferenced, so
  // hub 1 has to be in the level when this is called.
  bool flapLive() { return dynamic_cast<ListedSceneHub*>(find(hub(1)))->live(2); }
};

class L3TwelvePointOrders : public L3TwelvePoints, public ::testing::WithParamInterface<std::vector<int>> {};

TEST_P(L3TwelvePointOrders, SolvesOnItsEighthTapOnceTheFlapIsOpen) {
  const std::vector<int>& order = GetParam();
  // Stands in for opening the flap by hand; without it the right order solves nothing.
  V::open17 = true;
  toPoints();
  // The first seven taps, leaving the eighth to be checked by itself.
  tap({order.begin(), order.end() - 1});
  EXPECT_FALSE(V::puzzlesolved3);
  EXPECT_EQ(clip(point(order.front()))->currentFrame(), 2) << "a tapped point is marked";
  // Point 2 is in neither order, so it has to keep its plain frame.
  EXPECT_EQ(clip(point(2))->currentFrame(), 1);
  ASSERT_TRUE(click(point(order.back())));
  EXPECT_TRUE(V::puzzlesolved3);
  EXPECT_FALSE(flapLive());
  EXPECT_EQ(clip(hotspot(1, 2))->currentFrame(), 2) << "hub 1 is on screen: its flap is off at once";
  EXPECT_FALSE(inputOn()) << "the solved look plays with input off";
  advanceFrames(1);
  EXPECT_TRUE(inputOn());
  advanceFrames(3);
  EXPECT_EQ(clip(map())->currentLabel(), "end");
  EXPECT_EQ(clip("red.level.panel")->currentFrame(), 6) << "the map stays open: only the dismiss clip closes it";
  EXPECT_TRUE(holds(kMap));
  // Kept for comparison: a point that still reacted would add m2 to the end of it.
  const std::string entered = sequence()->entered();
  // The result is ignored, since what counts is that the entry and the point's frame stay as they
  // were.
  click(point(2));
  EXPECT_EQ(sequence()->entered(), entered) << "the points no longer react";
  EXPECT_EQ(clip(point(2))->currentFrame(), 1);

  ASSERT_TRUE(dismiss());
  click(hotspot(1, 2));
  EXPECT_EQ(V::TopCount, 0) << "the flap's spot no longer opens";
  ASSERT_TRUE(press(icon(kMap)));
  EXPECT_EQ(clip(map())->currentLabel(), "end") << "a later opening shows the route";
}

INSTANTIATE_TEST_SUITE_P(BothOrders, L3TwelvePointOrders, ::testing::Values(kOrderA, kOrderB));

TEST_F(L3TwelvePoints, TheRightOrderBeforeTheFlapOrAfterAWrongTapSolvesNothingUntilTheMapIsOpenedAgain) {
  toPoints();
  tap(kOrderA);
  EXPECT_FALSE(V::puzzlesolved3) << "the flap is still closed";
  for (int k : kOrderA) EXPECT_EQ(clip(point(k))->currentFrame(), 2);
  V::open17 = true;
  // The entry now holds sixteen names. Its last eight are a right order, yet the whole entry is
  // what has to match.
  tap(kOrderA);
  EXPECT_FALSE(V::puzzlesolved3) << "the taps of a visit only add up";
  ASSERT_TRUE(dismiss());

  toPoints();
  EXPECT_EQ(clip(point(11))->currentFrame(), 1) << "a new opening starts with plain points";
  tap({11, 11});
  EXPECT_EQ(sequence()->entered(), "m11m11") << "a marked point tapped again counts again";
  // Nine taps in all. Leaving out the first 11, the other eight are exactly kOrderA, so a check of
  // the entry's end alone would solve here.
  tap({1, 9, 4, 6, 5, 3, 7});
  EXPECT_FALSE(V::puzzlesolved3);
  ASSERT_TRUE(dismiss());

  toPoints();
  tap(kOrderB);
  EXPECT_TRUE(V::puzzlesolved3);
}

TEST_F(L3TwelvePoints, SolvedAwayFromHubOneItsFlapIsOffOnTheNextVisitAndAfterAResume) {
  V::open17 = true;
  // Takes hub 1 off the screen, so the solve has no flap in view to switch off; that has to show
  // on the next visit instead.
  walkTo(2);
  toPoints();
  tap(kOrderB);
  ASSERT_TRUE(V::puzzlesolved3);
  advanceFrames(5);
  ASSERT_TRUE(dismiss());
  saveAndResume();
  // The solved flag survives the resume, so the map opens on its end, with no solved look to play
  // and input on.
  ASSERT_TRUE(press(icon(kMap)));
  EXPECT_EQ(clip(map())->currentLabel(), "end");
  EXPECT_TRUE(inputOn());
  ASSERT_TRUE(dismiss());
  walkTo(1);
  EXPECT_FALSE(flapLive());
  EXPECT_EQ(clip(hotspot(1, 2))->currentFrame(), 2);
  EXPECT_TRUE(open(1, 3)) << "the other spots are live";
}

// The map can be examined while the flap's own spot is open behind the panel.
TEST_F(L3TwelvePoints, SolvedWhileTheFlapIsOpenItClosesWithTheBackButtonAndAResumeIsNotStuck) {
  // Leaves the flap's close-up open and lifts it by hand, in place of setting open17.
  ASSERT_TRUE(open(1, 2));
  ASSERT_TRUE(click(zoom(1, 2) + ".zoom.mc"));
  advanceFrames(10);
  ASSERT_TRUE(V::open17);
  toPoints();
  tap(kOrderA);
  ASSERT_TRUE(V::puzzlesolved3);
  advanceFrames(5);
  ASSERT_TRUE(dismiss());
  EXPECT_EQ(zoomFrame(1, 2), 2) << "the flap stays open until the back button";
  // Saved with the flap's close-up open although its spot is retired. Reopening it would leave the
  // scene behind a spot that is no longer live.
  saveAndResume();
  EXPECT_EQ(zoomFrame(1, 2), 1) << "a retired spot is not reopened";
  EXPECT_TRUE(open(1, 3));
  EXPECT_EQ(zoomFrame(1, 3), 2) << "the other spots still open";
  ASSERT_TRUE(closeZoom(1));
  EXPECT_FALSE(flapLive());
}

}  // namespace
}  // namespace vel::test
