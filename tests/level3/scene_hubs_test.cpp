// Level 3's scene hubs and wrappers, played: which spots open, one at a time,
// the back button, retired spots, and what a later visit or a resume shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/inventory/inventory.h"
#include "level3_driver.h"
#include "props/listed_scene_hub.h"

namespace vel::test {
namespace {

using V = MyVar3;
using D = Level3Driver;

// Each test starts its own game in SetUp. The helpers check the shared state (TopCount, HitClip)
// together with what is on screen, because the two must agree whenever a spot opens or closes.
class L3Hubs : public ::testing::Test, public Level3Driver {
 protected:
  void SetUp() override { play(); }
  ListedSceneHub& hubObject(int k) { return *dynamic_cast<ListedSceneHub*>(find(hub(k))); }
  // Both signs are needed: the hotspot has to stand on its first frame and also act as a button.
  bool hotspotLive(int k, int spot) {
    Clip* d = clip(hotspot(k, spot));
    return d->currentFrame() == 1 && d->buttonMode;
  }
  // A tap on the hotspot, where a player can reach it, opens its spot.
  bool tapOpens(int k, int spot) {
    // The tap's own result is ignored and the spot's frame decides. On success the spot is left
    // open, so a caller that goes on must close it first.
    open(k, spot);
    return zoomFrame(k, spot) == 2;
  }
  void expectOpen(int k, int spot) {
    EXPECT_EQ(zoomFrame(k, spot), 2);
    // While a spot is open, TopCount holds its number and HitClip is true; closed, they are 0 and
    // false, as expectIdle checks.
    EXPECT_EQ(V::TopCount, spot);
    EXPECT_TRUE(V::HitClip);
    EXPECT_TRUE(arrowsHidden());
    EXPECT_TRUE(backShown(k));
    ListedSceneHub& h = hubObject(k);
    // The last child is drawn on top, so the open spot must have the highest index, the child
    // count less one.
    EXPECT_EQ(h.getChildIndex(clip(zoom(k, spot))), h.numChildren() - 1) << "drawn above the rest of the hub";
  }
  void expectIdle(int k) {
    EXPECT_EQ(V::TopCount, 0);
    EXPECT_FALSE(V::HitClip);
    EXPECT_TRUE(arrowsShown());
    EXPECT_FALSE(backShown(k));
    // Goes through every spot of the hub, so a second one left open by mistake is caught as well.
    for (int s = 1; s <= hubObject(k).spotCount(); ++s) EXPECT_EQ(zoomFrame(k, s), 1) << "spot " << s;
  }
};

TEST_F(L3Hubs, ANewGameShowsEachHubsDefaultSpotsLiveAndOnlyThoseOpen) {
  struct Row {
    int hub;
    int spots;
    std::vector<int> off;
  };
  // Only hub 2 has a spot off at the start: spot 1, which waits for the ladder.
  const Row rows[] = {{1, 5, {}}, {2, 7, {1}}, {3, 6, {}}, {4, 7, {}}, {5, 5, {}}, {6, 7, {}}};
  for (const Row& row : rows) {
    SCOPED_TRACE("hub " + std::to_string(row.hub));
    walkTo(row.hub);
    ASSERT_EQ(hubObject(row.hub).spotCount(), row.spots);
    for (int s = 1; s <= row.spots; ++s) {
      const bool off = std::find(row.off.begin(), row.off.end(), s) != row.off.end();
      EXPECT_EQ(hotspotLive(row.hub, s), !off) << "spot " << s;
      EXPECT_EQ(tapOpens(row.hub, s), !off) << "spot " << s;
      // A spot that is off never opened, so there is nothing to close.
      if (off) continue;
      expectOpen(row.hub, s);
      ASSERT_TRUE(closeZoom(row.hub));
      expectIdle(row.hub);
      EXPECT_TRUE(hotspotLive(row.hub, s)) << "an unfinished spot stays live";
    }
  }
}

TEST_F(L3Hubs, WhileASpotIsOpenOtherHotspotsAreIgnoredAndBackPlaysButton) {
  ASSERT_TRUE(open(1, 3));
  expectOpen(1, 3);
  // Under the close-up the player cannot reach them; the handler ignores them too.
  for (int s : {1, 2, 4, 5}) {
    // The event is built by hand and passed to the handler, which skips the hit test. A normal
    // click would stop at the close-up and never put the handler's own guard to the test.
    Event tap;
    tap.type = EventType::Click;
    tap.target = tap.currentTarget = find(hotspot(1, s));
    hubObject(1).m_fun1(tap);
  }
  expectOpen(1, 3);
  sound().clearCalls();
  ASSERT_TRUE(closeZoom(1));
  EXPECT_EQ(sound().played(), std::vector<std::string>{"Button"});
  expectIdle(1);
}

TEST_F(L3Hubs, ARetiredSpotStaysShownUntilBackThenIsOffForGood) {
  walkTo(4);
  ASSERT_TRUE(open(4, 6));
  // Retiring takes the spot off the list and resets TopCount and HitClip at once, but leaves the
  // close-up, the back button and the hidden arrows until the player goes back.
  hubObject(4).arrSpliceFun(6);  // what a finished close-up does
  EXPECT_EQ(zoomFrame(4, 6), 2) << "the close-up stays until back";
  EXPECT_TRUE(backShown(4));
  EXPECT_TRUE(arrowsHidden());
  EXPECT_EQ(V::TopCount, 0);
  EXPECT_FALSE(V::HitClip) << "other hotspots take taps again at once";
  EXPECT_EQ(V::MArr4, numberList({1, 2, 3, 4, 5, 7}));
  EXPECT_FALSE(clip(hotspot(4, 6))->buttonMode);

  ASSERT_TRUE(closeZoom(4));
  expectIdle(4);
  EXPECT_FALSE(hotspotLive(4, 6));
  EXPECT_FALSE(tapOpens(4, 6));
  reenter();
  EXPECT_FALSE(tapOpens(4, 6)) << "on a later visit";
  saveAndResume();
  EXPECT_FALSE(tapOpens(4, 6)) << "after a resume";
  // A spot still on the list must open, or the refusals above could come from a hub that had
  // stopped working.
  EXPECT_TRUE(tapOpens(4, 7));
}

TEST_F(L3Hubs, RetiringASpotNotInTheListChangesNoList) {
  ASSERT_TRUE(open(1, 5));
  // Hub 1 has spots 1 to 5, so 6 is on no list there. The list must stay whole, while TopCount
  // goes back to 0 even though spot 5 was open.
  hubObject(1).arrSpliceFun(6);
  EXPECT_EQ(V::MArr1, spotList(1, 5));
  EXPECT_EQ(V::TopCount, 0) << "the reset still applies";
  EXPECT_TRUE(hotspotLive(1, 1));
}

TEST_F(L3Hubs, ListsEditedFromElsewhereShowOnTheNextVisitAndNewcallLaysOutMainAtOnce) {
  walkTo(2);
  // The arguments are the hub and the spot. The edit changes just the list; the hub reads it when
  // it is next laid out, so hotspot 4 of the scene on screen stays live until the player leaves
  // and returns.
  level()->inventory().MarrSpliceFun(1, 1);
  level()->inventory().MarrSpliceFun(2, 4);
  EXPECT_TRUE(hotspotLive(2, 4)) << "nothing changes on screen";
  walkTo(1);
  EXPECT_FALSE(tapOpens(1, 1));
  walkTo(2);
  EXPECT_FALSE(tapOpens(2, 4));

  walkTo(1);
  level()->inventory().MarrSpliceFun(1, 2);
  EXPECT_TRUE(hotspotLive(1, 2));
  // With hub 1 on screen this applies the edited list without a change of scene.
  level()->inventory().newcall();
  EXPECT_FALSE(hotspotLive(1, 2)) << "laid out again at once on main";
  EXPECT_FALSE(tapOpens(1, 2));
}

TEST_F(L3Hubs, AResumeReopensTheSpotThatWasOpen) {
  walkTo(4);
  ASSERT_TRUE(open(4, 5));
  // Saved with the close-up open, so the resume has to restore the open spot, the hidden arrows
  // and the back button together.
  saveAndResume();
  expectOpen(4, 5);
  ASSERT_TRUE(closeZoom(4));
  expectIdle(4);
  EXPECT_TRUE(tapOpens(4, 2));
}

TEST_F(L3Hubs, AResumeWhoseOpenSpotLeftTheListOpensNothingAndKeepsTheHubPlayable) {
  ASSERT_TRUE(open(1, 2));
  // This builds a save that names spot 2 as open while the list no longer has it. The resume must
  // then drop the open state completely, or the arrows would stay hidden with no close-up to
  // leave.
  level()->inventory().MarrSpliceFun(1, 2);
  level()->inventory().newcall();
  EXPECT_EQ(zoomFrame(1, 2), 2) << "the open close-up stays until back";
  saveAndResume();
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(zoomFrame(1, s), 1) << "spot " << s;
  EXPECT_FALSE(V::HitClip);
  EXPECT_EQ(V::TopCount, 0);
  EXPECT_TRUE(arrowsShown()) << "the scene's arrows, which the saved open spot held back";
  EXPECT_TRUE(tapOpens(1, 3));
}

TEST_F(L3Hubs, ANewGameRestoresTheDefaultLists) {
  // One list loses a spot and the other gains one, so the reset has to undo both kinds of change.
  hubObject(1).arrSpliceFun(3);
  V::MArr2.emplace_back(std::int64_t{1});
  V::reset_fun();
  EXPECT_EQ(V::MArr1, spotList(1, 5));
  EXPECT_EQ(V::MArr2, spotList(2, 7));
}

}  // namespace
}  // namespace vel::test
