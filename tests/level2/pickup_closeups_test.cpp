// The close-ups that only give items, and the drawer and token box that open
// on a plain tap, played through the hubs.
#include <gtest/gtest.h>

#include "display/text_field.h"
#include "level2_driver.h"

namespace vel::test {
namespace {

using V = MyVar2;

// Plays the close-ups of hubs 1, 4 and 6 through taps and presses, then checks three things: the
// static flags of V, the inventory bar and the clips on the stage. A test that needs earlier
// progress writes the flags first and enters the hub with toScene afterwards, because the hub
// takes its look from them on entry. Taking an item follows one path: enter, open the spot, press
// the item, let kTakeMs pass, and look in the bar. The table of lying items drives the first test,
// and the second picks its pairs from it by index.
class Level2Pickups : public ::testing::Test, public Level2Driver {
 protected:
  void SetUp() override { play(); }

  static std::string zoom(int hub, int k) { return spot(hub, k) + ".zoom"; }
  // False also when nothing exists at the path, so a negative check passes for a missing object as
  // well as a hidden one. Only the object's own flag is read, not that of its parents.
  bool visible(const std::string& path) const {
    const DisplayObject* o = find(path);
    return o && o->visible;
  }
  int frameOf(const std::string& path) const { return clip(path)->currentFrame(); }
  // The cast yields null for a missing icon as well as for an object that is no text field, so
  // both cases read as an empty count.
  std::string tokenCount() const {
    auto* text = dynamic_cast<TextField*>(find(icon(5) + ".gtxt"));
    return text ? text->text : "";
  }
  // Closes the spot and walks out and back, so everything is built anew.
  void reenter(int hub) {
    // A failed assertion here leaves only this helper, and the calling test carries on with its
    // next line.
    ASSERT_TRUE(closeZoom(hub));
    toScene(hub);
  }
};

// One item that can be picked up. The pointer leads to the static flag itself, so a test can both
// read it and clear it through a copied row.
struct Lying {
  int hub, spot;  // spot 0: in the hub's scene, in the blade's clip
  const char* name;
  int item;
  bool* taken;
};

// The order matters: the two-item test takes rows 1 and 2 as the pair in hub 4 and rows 5 and 6 as
// the pair in hub 6. A row inserted before them would shift those indexes.
const Lying kLying[] = {
    {1, 1, "round1", 5, &V::round1_taken},  {4, 1, "wheel4", 16, &V::wheel4_taken},
    {4, 1, "round12", 5, &V::round12_taken}, {4, 0, "blade", 6, &V::blade_taken},
    {6, 2, "wheel2", 17, &V::wheel2_taken},  {6, 3, "tape", 25, &V::tape_taken},
    {6, 3, "scale", 26, &V::scale_taken},
};

// The tape's row {6, 3, "tape"} gives the path of spot 3 in hub 6 followed by .zoom.tape, while
// the blade's row, with spot 0, goes through blade_pickup and needs no close-up.
std::string pathOf(const Lying& c) {
  return c.spot == 0 ? Level2Driver::hubPath(c.hub) + ".blade_pickup." + c.name
                     : Level2Driver::spot(c.hub, c.spot) + ".zoom." + c.name;
}

TEST_F(Level2Pickups, EachItemIsTakenOnAPressAndNeverShowsAgain) {
  // All rows run in one game and the flags pile up. When round12 has its turn, wheel4 is already
  // gone from the same spot.
  for (const Lying& c : kLying) {
    SCOPED_TRACE(c.name);
    toScene(c.hub);
    if (c.spot > 0) {
      ASSERT_TRUE(open(c.hub, c.spot));
    }
    const std::string path = pathOf(c);
    ASSERT_TRUE(reachable(path));
    ASSERT_TRUE(press(path));
    EXPECT_TRUE(*c.taken);
    EXPECT_FALSE(visible(path)) << "hidden at once";
    advanceMs(kTakeMs);
    EXPECT_TRUE(holds(c.item));
    if (c.spot > 0) {
      ASSERT_TRUE(closeZoom(c.hub));
    }
    toScene(c.hub);
    // A spot that has given its last item is retired and cannot be opened again. After wheel4 or
    // tape the other item is still there, so those two spots are opened and the check looks inside
    // the close-up.
    if (c.spot > 0 && clip(spot(c.hub, c.spot))->buttonMode) {
      ASSERT_TRUE(open(c.hub, c.spot));
    }
    EXPECT_FALSE(reachable(path)) << "hidden on every later visit";
    // HitClip is set while a close-up is open, so the close is skipped for a spot that was not
    // opened a second time.
    if (c.spot > 0 && V::HitClip) {
      ASSERT_TRUE(closeZoom(c.hub));
    }
  }
}

TEST_F(Level2Pickups, ASpotOfTwoItemsStaysLiveWithTheOtherOnOfferUntilBothAreTaken) {
  // Each pair is played in both orders, so neither item can be the only one that keeps the spot
  // live or retires it.
  struct Case {
    int hub, spot;
    Lying first, second;
  } cases[] = {{6, 3, kLying[5], kLying[6]}, {6, 3, kLying[6], kLying[5]}, {4, 1, kLying[1], kLying[2]},
               {4, 1, kLying[2], kLying[1]}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first.name) + " first");
    *c.first.taken = *c.second.taken = false;
    // Entered after both flags are cleared, so the hub offers both items again even though the
    // case before retired this spot.
    toScene(c.hub);
    ASSERT_TRUE(open(c.hub, c.spot));
    ASSERT_TRUE(press(pathOf(c.first)));
    advanceMs(kTakeMs);
    reenter(c.hub);
    ASSERT_TRUE(open(c.hub, c.spot)) << "not retired by one of its two";
    EXPECT_FALSE(visible(pathOf(c.first)));
    ASSERT_TRUE(press(pathOf(c.second)));
    advanceMs(kTakeMs);
    reenter(c.hub);
    EXPECT_FALSE(clip(spot(c.hub, c.spot))->buttonMode) << "retired once both are taken";
    // This fails only if the open succeeds and TopCount also names this spot.
    EXPECT_FALSE(open(c.hub, c.spot) && V::TopCount == c.spot);
  }
}

TEST_F(Level2Pickups, TheWheelShelfsSmallLookHidesWhatWasTaken) {
  struct Case {
    bool wheel, token;
  } cases[] = {{false, false}, {true, false}, {false, true}};
  for (const Case& c : cases) {
    // The flags are written directly and the spot stays closed, since the paths checked lie in the
    // spot itself and not in its zoom.
    V::wheel4_taken = c.wheel;
    V::round12_taken = c.token;
    toScene(4);
    EXPECT_EQ(visible(spot(4, 1) + ".wheel4"), !c.wheel);
    EXPECT_EQ(visible(spot(4, 1) + ".round12"), !c.token);
  }
}

TEST_F(Level2Pickups, AFirstTokenTakesASlotALaterOneRaisesTheCount) {
  struct Case {
    int held;
    const char* count;
  } cases[] = {{0, "1"}, {2, "3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    // The case before took this token. Clearing its flag ahead of toScene puts it back in the
    // close-up.
    V::round1_taken = false;
    // With none held there is no icon yet and the press has to bring one. With 2 held the icon is
    // already in the bar, and the press must turn the count into 3 without filling a second slot.
    if (c.held > 0) {
      V::IconCount = c.held;
      give(5);
    }
    toScene(1);
    ASSERT_TRUE(open(1, 1));
    ASSERT_TRUE(press(zoom(1, 1) + ".round1"));
    advanceMs(kTakeMs);
    EXPECT_EQ(V::IconCount, c.held + 1);
    EXPECT_EQ(copiesHeld(5), 1) << "one slot for every token";
    EXPECT_EQ(tokenCount(), c.count);
    ASSERT_TRUE(closeZoom(1));
    level()->coomonremo();  // empty the bar for the next case
    V::IconCount = 0;
  }
}

TEST_F(Level2Pickups, TheDrawerOpensOnAPlainTapWithInputOffUntilItStopsOpen) {
  give(16);  // an item with no panel of its own, so selecting it covers nothing
  ASSERT_TRUE(select(16));
  toScene(4);
  ASSERT_TRUE(open(4, 5));
  EXPECT_FALSE(exists(zoom(4, 5) + ".lighter")) << "behind the closed drawer";
  ASSERT_TRUE(click(zoom(4, 5) + ".w1"));
  EXPECT_TRUE(V::click1);
  EXPECT_FALSE(inputOn());
  EXPECT_FALSE(closeZoom(4)) << "cannot be left half-way";
  // More frames than the drawer needs. Finding it on frame 10 afterwards shows that it stopped
  // there and did not run on.
  advanceFrames(20);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(frameOf(zoom(4, 5)), 10);
  EXPECT_EQ(clip(zoom(4, 5))->currentLabel(), "a3");
  EXPECT_EQ(clip(icon(16))->currentFrame(), 2) << "the tap leaves the selection be";
  EXPECT_TRUE(holds(16));
  ASSERT_TRUE(press(zoom(4, 5) + ".lighter"));
  advanceMs(kTakeMs);
  EXPECT_TRUE(V::lighter_taken);
  EXPECT_TRUE(holds(30));
}

TEST_F(Level2Pickups, TheTokenBoxFadesOpenOnATapThenOffersItsToken) {
  toScene(6);
  ASSERT_TRUE(open(6, 7));
  EXPECT_FALSE(exists(zoom(6, 7) + ".round9"));
  EXPECT_EQ(find(zoom(6, 7) + ".lock")->alpha, 0);
  ASSERT_TRUE(click(zoom(6, 7) + ".cc"));
  EXPECT_TRUE(V::boxclick);
  EXPECT_FALSE(inputOn());
  // By now the fade must be over, with input back on and the close-up standing on frame 2, where
  // the token can be pressed.
  advanceMs(400);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(frameOf(zoom(6, 7)), 2);
  ASSERT_TRUE(press(zoom(6, 7) + ".round9"));
  advanceMs(kTakeMs);
  EXPECT_TRUE(V::round9_taken);
  EXPECT_EQ(V::IconCount, 1);
  EXPECT_TRUE(holds(5));
}

TEST_F(Level2Pickups, AnOpenerReopenedShowsItsOpenLookAtOnceWithTheRewardUntilTaken) {
  struct Case {
    int hub, spot;
    bool* opened;
    bool* taken;
    const char* reward;
    int openFrame;
  } cases[] = {{4, 5, &V::click1, &V::lighter_taken, "lighter", 10},
               {6, 7, &V::boxclick, &V::round9_taken, "round9", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reward);
    *c.opened = true;
    toScene(c.hub);
    ASSERT_TRUE(open(c.hub, c.spot));
    // No time passes between the open and these checks, so the open frame and the live input must
    // be there without the animation being played again.
    EXPECT_EQ(frameOf(zoom(c.hub, c.spot)), c.openFrame);
    EXPECT_TRUE(inputOn());
    ASSERT_TRUE(reachable(zoom(c.hub, c.spot) + "." + c.reward));
    *c.taken = true;  // taken, and the spot open when the game was saved
    // The close-up is left open on purpose and comes back by itself, with no second call to open.
    // The detour must be a scene other than the case's own: 5 for hub 4, and 4 for hub 6.
    toScene(c.hub == 4 ? 5 : 4);
    toScene(c.hub);
    EXPECT_EQ(frameOf(zoom(c.hub, c.spot)), c.openFrame);
    EXPECT_FALSE(visible(zoom(c.hub, c.spot) + "." + c.reward));
    ASSERT_TRUE(closeZoom(c.hub));
  }
}

TEST_F(Level2Pickups, TheTokenBoxsSmallLookFollowsTheBoxAndItsToken) {
  struct Case {
    bool opened, taken;
    int face;
    bool tokenShown;
  } cases[] = {{false, false, 1, false}, {true, false, 2, true}, {true, true, 2, false}};
  // An emptied box keeps its open face: the third case still expects frame 2, only without the
  // token.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    V::boxclick = c.opened;
    V::round9_taken = c.taken;
    // From the second case on the level is already in hub 6, so this relies on toScene laying the
    // hub out again from the flags.
    toScene(6);
    EXPECT_EQ(frameOf(spot(6, 7) + ".mm"), c.face);
    EXPECT_EQ(visible(spot(6, 7) + ".mm.round9"), c.tokenShown);
  }
}

}  // namespace
}  // namespace vel::test
