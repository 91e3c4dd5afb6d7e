// Hub 4's gear mechanism: the cover, both pieces of the counted item 20 fitted
// one at a time, the gear, and the last tap that retires the spot; what a later
// visit, a resume and the view show.
#include <gtest/gtest.h>

#include <string>

#include "display/text_field.h"
#include "closeup_art.h"
#include "level3_driver.h"
#include "props/listed_scene_hub.h"

namespace vel::test {
namespace {

using V = MyVar3;
constexpr int kSpot = 2, kPiece = 20, kGear = 43, kOther = 24;
constexpr int kPiecesFrame = 2;

class L3GearMechanism : public ::testing::Test, public Level3Driver {
 protected:
  void SetUp() override {
    play();
    walkTo(4);
  }
  static std::string closeup(const std::string& part = "") {
    return zoom(4, kSpot) + ".zoom" + (part.empty() ? "" : "." + part);
  }
  static std::string view() { return zoom(4, kSpot) + ".view"; }
  std::string stage() const { return clip(closeup())->currentLabel(); }
  int frame() const { return clip(closeup())->currentFrame(); }
  int placeFrame(const char* place) const { return clip(closeup(place))->currentFrame(); }
  // A piece as the watch or dial lock D gives it: the count first, then the take.
  void givePiece() {
    // Read before the count goes up. From 0 the first piece brings the item into the bar with a
    // full take; from 1 the second goes through subtakeInv1, as the item is already there. Once
    // the count is back to 0 the next piece is a first one again.
    const bool first = V::peesCount <= 0;
    V::peesCount += 1;
    if (first) {
      give(kPiece);
    } else {
      level()->subtakeInv1(kPiece);
      advanceMs(kTakeMs);
    }
  }
  std::string pieceCount() const { return dynamic_cast<TextField*>(find(icon(kPiece) + ".gtxt"))->text; }
  // True means that the piece was selected and the tap landed, not that a piece went in; callers
  // check the flags or the stage for that.
  bool fitPiece() { return select(kPiece) && click(closeup("mc1")); }
  void reopen() {
    ASSERT_TRUE(closeZoom(4));
    ASSERT_TRUE(open(4, kSpot));
  }
  bool live() { return dynamic_cast<ListedSceneHub*>(find(hub(4)))->live(kSpot); }
};

TEST_F(L3GearMechanism, TwoHeldPiecesAreFittedOneSelectionAtATimeThenTheGearThenTheLastTap) {
  ASSERT_TRUE(open(4, kSpot));
  EXPECT_EQ(frame(), 1);
  expectTappableInZoom(*this, closeup("mc"), true);
  ASSERT_TRUE(click(closeup("mc")));
  expectTappableInZoom(*this, closeup("mc1"), true);
  EXPECT_TRUE(V::open14);
  EXPECT_EQ(frame(), kPiecesFrame);
  // Both pieces arrive while the close-up is open, so the one icon must show 2 before anything is
  // fitted.
  givePiece();
  givePiece();
  ASSERT_EQ(pieceCount(), "2");
  ASSERT_TRUE(click(closeup("mc1")));
  EXPECT_FALSE(V::pees1_hitted) << "nothing selected";
  ASSERT_TRUE(fitPiece());
  EXPECT_TRUE(V::pees1_hitted);
  EXPECT_EQ(V::peesCount, 1);
  EXPECT_EQ(pieceCount(), "1");
  EXPECT_EQ(placeFrame("s1"), 2);
  EXPECT_EQ(placeFrame("s2"), 1);
  // A fit clears the selection although one piece is still held. That is why the next tap does
  // nothing until item 20 is selected again.
  EXPECT_EQ(clip(icon(kPiece))->currentFrame(), 1) << "item 20 unselected";
  EXPECT_EQ(clip("red.level.ntxt")->currentLabel(), "end");
  EXPECT_TRUE(holds(kPiece));
  ASSERT_TRUE(click(closeup("mc1")));
  EXPECT_FALSE(V::pees2_hitted) << "selected again for the second";
  ASSERT_TRUE(fitPiece());
  EXPECT_TRUE(V::pees2_hitted);
  EXPECT_EQ(V::peesCount, 0);
  EXPECT_FALSE(holds(kPiece)) << "the last piece takes the item out of the bar";
  EXPECT_EQ(stage(), "s2");

  expectTappableInZoom(*this, closeup("mc2"), true);
  give(kGear);
  give(kOther);
  // The gear is held as well, so this shows that holding it is not enough: the selected item
  // decides.
  ASSERT_TRUE(select(kOther));
  ASSERT_TRUE(click(closeup("mc2")));
  EXPECT_FALSE(V::gear_hitted) << "another item does nothing";
  ASSERT_TRUE(select(kGear));
  ASSERT_TRUE(click(closeup("mc2")));
  EXPECT_TRUE(V::gear_hitted);
  EXPECT_FALSE(holds(kGear));
  EXPECT_TRUE(holds(kOther));
  EXPECT_EQ(stage(), "s3");

  expectTappableInZoom(*this, closeup("mc3"), true);
  ASSERT_TRUE(click(closeup("mc3")));
  // The last tap sets its flag and retires the spot before the closing stretch has played, so
  // leaving early cannot bring the spot back.
  EXPECT_TRUE(V::open20);
  EXPECT_FALSE(live()) << "retired at once";
  EXPECT_EQ(V::TopCount, 0);
  EXPECT_EQ(stage(), "aa");
  EXPECT_FALSE(inputOn());
  // Input is off for a single frame and returns before the label "end" is checked three frames
  // later.
  advanceFrames(1);
  EXPECT_TRUE(inputOn());
  advanceFrames(3);
  EXPECT_EQ(stage(), "end");
  ASSERT_TRUE(closeZoom(4));
  EXPECT_EQ(clip(view())->currentLabel(), "end");
  EXPECT_EQ(clip(hotspot(4, kSpot))->currentFrame(), 2) << "off for good";
  saveAndResume();
  EXPECT_EQ(clip(view())->currentLabel(), "end");
  // Asks the hub again after the resume, since the retired spot has to come back from the save as
  // well.
  EXPECT_FALSE(dynamic_cast<ListedSceneHub*>(find(hub(4)))->live(kSpot));
}

TEST_F(L3GearMechanism, OnePieceAtATimeComesBackAsANewItemAndALaterVisitShowsThePegFilled) {
  givePiece();
  ASSERT_TRUE(open(4, kSpot));
  ASSERT_TRUE(click(closeup("mc")));
  ASSERT_TRUE(fitPiece());
  EXPECT_FALSE(holds(kPiece)) << "the one piece held is used up";
  // Closing and opening again makes the close-up choose its frame from the flags: open14 skips the
  // cover and pees1_hitted fills the first peg.
  reopen();
  EXPECT_EQ(frame(), kPiecesFrame) << "opened: straight to the pegs";
  // Right after a fit the peg is on frame 2. On a later visit it is on its last frame at once, so
  // the fitting is not played again.
  EXPECT_EQ(placeFrame("s1"), clip(closeup("s1"))->totalFrames());
  EXPECT_EQ(placeFrame("s2"), 1);
  // The count went to 0 with the first fit, so this takes the branch for a first piece and the
  // icon starts again from 1.
  givePiece();
  EXPECT_EQ(pieceCount(), "1") << "a new item 20";
  ASSERT_TRUE(fitPiece());
  EXPECT_EQ(stage(), "s2");
  EXPECT_FALSE(holds(kPiece));
}

TEST_F(L3GearMechanism, TheGearWaitsForBothPiecesAndEachVisitOrResumeShowsTheStageReached) {
  give(kGear);
  ASSERT_TRUE(open(4, kSpot));
  ASSERT_TRUE(click(closeup("mc")));
  // The gear is already in the bar, yet its target is not there at all, so there is nothing to tap
  // out of turn.
  EXPECT_FALSE(exists(closeup("mc2"))) << "no gear target before the pieces";
  ASSERT_TRUE(closeZoom(4));
  EXPECT_EQ(clip(view())->currentFrame(), 3) << "the view: opened";
  givePiece();
  givePiece();
  ASSERT_TRUE(open(4, kSpot));
  // Called twice because one selection fits one piece; the second call selects item 20 anew.
  ASSERT_TRUE(fitPiece());
  ASSERT_TRUE(fitPiece());
  reopen();
  EXPECT_EQ(stage(), "s2") << "both pieces in: straight to the gear";
  ASSERT_TRUE(select(kGear));
  ASSERT_TRUE(click(closeup("mc2")));
  ASSERT_TRUE(closeZoom(4));
  EXPECT_EQ(clip(view())->currentLabel(), "s3");
  // Saved with the zoom closed, so the view is checked first and the close-up only after the spot
  // is opened again.
  saveAndResume();
  EXPECT_EQ(clip(view())->currentLabel(), "s3");
  ASSERT_TRUE(open(4, kSpot));
  EXPECT_EQ(stage(), "s3") << "the last tap waits";
  // The stage is shown at rest: nothing plays on the way in, so the last tap can be made at once.
  EXPECT_TRUE(inputOn());
  EXPECT_TRUE(reachable(closeup("mc3")));
}

}  // namespace
}  // namespace vel::test
