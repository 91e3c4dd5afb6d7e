// Level 3's first scene: the flap, the screw box and the remote target, played.
#include <gtest/gtest.h>

#include <string>

#include "display/text_field.h"
#include "level3_driver.h"

namespace vel::test {
namespace {

using V = MyVar3;

constexpr int kFlap = 2, kBox = 3, kRemote = 4;
// The box takes item 21 twice and item 26 once, and the remote target takes item 44. Item 34 fits
// none of them and serves as the wrong item.
constexpr int kPiece = 21, kDriver = 26, kRemoteItem = 44, kOther = 34;

// Progress lives in MyVar3's static flags, which the tests both read and set. A close-up picks its
// stage from them when it opens, so a flag set by hand shows only after the spot is opened again.
class L3Hub1Closeups : public ::testing::Test, public Level3Driver {
 protected:
  void SetUp() override { play(); }
  static std::string closeup(int spot, const std::string& part = "") {
    return zoom(1, spot) + ".zoom" + (part.empty() ? "" : "." + part);
  }
  static std::string view(int spot) { return zoom(1, spot) + ".view"; }
  int stage(int spot) const { return clip(closeup(spot))->currentFrame(); }
  std::string stageLabel(int spot) const { return clip(closeup(spot))->currentLabel(); }
  // The box has two places, s1 and s2; frame 1 is an empty place, and a filled one stands on a
  // later frame.
  int placeFrame(const char* place) const { return clip(closeup(kBox, place))->currentFrame(); }
  // A piece as the book close-up gives it: the count first, then the take.
  void givePiece() {
    // Read before the count goes up: from 0 the piece needs a new icon through give, while from 1
    // the icon is already in the bar and only its number changes, from 1 to 2.
    const bool first = V::srcCount <= 0;
    V::srcCount += 1;
    if (first) {
      give(kPiece);
    } else {
      level()->subtakeInv1(kPiece);
      advanceMs(kTakeMs);
    }
  }
  // Reads the number painted on the icon rather than V::srcCount, so an icon that wasn't updated
  // is caught.
  std::string pieceCount() const { return dynamic_cast<TextField*>(find(icon(kPiece) + ".gtxt"))->text; }
  // Ten frames let the animations the tap starts finish. The result says only that the tap reached
  // its target, not that anything came of it. Tests that look at input during an animation call
  // click instead, because it is back on by the time this returns.
  bool tap(int spot, const char* target) {
    const bool reached = click(closeup(spot, target));
    advanceFrames(10);
    return reached;
  }
  bool reopen(int spot) {
    closeZoom(1);
    return open(1, spot);
  }
  // Opened, both pieces in, the driver used and turned: the last tap waits.
  void boxToLastTap() {
    // Plays the whole box by taps instead of setting flags, and stops on s4 with the tap on mc3,
    // which sets open22, still to come. It returns void because the ASSERT_ macros need that.
    ASSERT_TRUE(open(1, kBox));
    ASSERT_TRUE(tap(kBox, "mc"));
    givePiece();
    givePiece();
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(select(kPiece));
      ASSERT_TRUE(tap(kBox, "mc1"));
    }
    give(kDriver);
    ASSERT_TRUE(select(kDriver));
    ASSERT_TRUE(tap(kBox, "mc2"));
    ASSERT_EQ(stageLabel(kBox), "s4");
  }
};

TEST_F(L3Hub1Closeups, TheFlapOpensOnATapWithInputOffAndStaysOpen) {
  ASSERT_TRUE(open(1, kFlap));
  EXPECT_EQ(stage(kFlap), 1);
  ASSERT_TRUE(click(closeup(kFlap, "mc")));
  EXPECT_TRUE(V::open17);
  EXPECT_FALSE(inputOn()) << "while the flap lifts";
  advanceFrames(5);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(stage(kFlap), 4);
  closeZoom(1);
  EXPECT_EQ(clip(view(kFlap))->currentLabel(), "end");
  ASSERT_TRUE(open(1, kFlap));
  EXPECT_EQ(stageLabel(kFlap), "end");
  EXPECT_FALSE(exists(closeup(kFlap, "mc"))) << "no target on the open flap";
  saveAndResume();
  EXPECT_EQ(stageLabel(kFlap), "end") << "the resumed game reopens the open flap";
}

TEST_F(L3Hub1Closeups, ItemTargetsIgnoreNoItemAndTheWrongItem) {
  struct Row {
    int spot;
    const char* target;
    int item;
    bool* flag;
    bool piecesIn;  // the box's stage: its holes wait, or its driver target
  };
  const Row rows[] = {
      {kBox, "mc1", kPiece, &V::src1_hitted, false},
      {kBox, "mc2", kDriver, &V::drive_hitted, true},
      {kRemote, "mc", kRemoteItem, &V::remote_hitted, true},
  };
  // open21 takes the box past its cover, and open22 marks it finished, without which the remote's
  // close-up has no target.
  V::open21 = V::open22 = true;
  give(kOther);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.target);
    // Set before the close-up opens, since that is when the stage is chosen: with both false the
    // box waits for pieces at mc1, with both true it waits for the driver at mc2. It also undoes
    // the src1_hitted that the first row sets.
    V::src1_hitted = V::src2_hitted = row.piecesIn;
    if (row.item == kPiece) {
      givePiece();
    } else {
      give(row.item);
    }
    ASSERT_TRUE(open(1, row.spot));
    const int before = stage(row.spot);
    // A refused tap still reaches its target, so the flag, the stage and the held item are what
    // show that it was ignored.
    EXPECT_TRUE(tap(row.spot, row.target)) << "nothing selected";
    ASSERT_TRUE(select(kOther));
    EXPECT_TRUE(tap(row.spot, row.target)) << "another item selected";
    EXPECT_FALSE(*row.flag);
    EXPECT_EQ(stage(row.spot), before);
    EXPECT_TRUE(holds(row.item));
    ASSERT_TRUE(select(row.item));
    EXPECT_TRUE(tap(row.spot, row.target));
    EXPECT_TRUE(*row.flag);
    // Only one piece was given, so the count falls from 1 to 0 and the icon leaves, just as a
    // single-use item does.
    EXPECT_FALSE(holds(row.item)) << "the used item leaves the bar";
    EXPECT_TRUE(holds(kOther));
    closeZoom(1);
  }
}

TEST_F(L3Hub1Closeups, TwoPiecesHeldCountDownOnTheIconThenMoveOnToTheDriver) {
  ASSERT_TRUE(open(1, kBox));
  EXPECT_EQ(stage(kBox), 1);
  ASSERT_TRUE(tap(kBox, "mc"));
  EXPECT_TRUE(V::open21);
  EXPECT_EQ(stageLabel(kBox), "s1");
  givePiece();
  givePiece();
  ASSERT_EQ(pieceCount(), "2");
  EXPECT_TRUE(tap(kBox, "mc1")) << "nothing selected";
  EXPECT_FALSE(V::src1_hitted);

  ASSERT_TRUE(select(kPiece));
  ASSERT_TRUE(tap(kBox, "mc1"));
  EXPECT_TRUE(V::src1_hitted);
  EXPECT_EQ(V::srcCount, 1);
  EXPECT_EQ(pieceCount(), "1");
  EXPECT_TRUE(holds(kPiece));
  EXPECT_EQ(clip(icon(kPiece))->currentFrame(), 1) << "the selection is cleared";
  EXPECT_EQ(clip("red.level.ntxt")->currentLabel(), "end") << "no caption";
  EXPECT_EQ(placeFrame("s1"), 2);
  EXPECT_EQ(placeFrame("s2"), 1);
  EXPECT_EQ(stageLabel(kBox), "s1");

  // Using a piece cleared the selection, so the second one has to be selected again. It fills the
  // other place, takes the count from 1 to 0 and moves the box on to s2.
  ASSERT_TRUE(select(kPiece));
  ASSERT_TRUE(tap(kBox, "mc1"));
  EXPECT_TRUE(V::src2_hitted);
  EXPECT_EQ(V::srcCount, 0);
  EXPECT_FALSE(holds(kPiece)) << "the last piece leaves the bar";
  EXPECT_EQ(stageLabel(kBox), "s2");
}

TEST_F(L3Hub1Closeups, OnePieceAtATimeAcrossVisits) {
  ASSERT_TRUE(open(1, kBox));
  ASSERT_TRUE(tap(kBox, "mc"));
  givePiece();
  ASSERT_TRUE(select(kPiece));
  ASSERT_TRUE(tap(kBox, "mc1"));
  EXPECT_TRUE(V::src1_hitted);
  EXPECT_FALSE(holds(kPiece)) << "its only piece used, the icon leaves at once";

  ASSERT_TRUE(reopen(kBox));
  EXPECT_EQ(stageLabel(kBox), "s1");
  EXPECT_EQ(placeFrame("s1"), clip(closeup(kBox, "s1"))->totalFrames()) << "the placed piece shows";
  EXPECT_EQ(placeFrame("s2"), 1);
  // The count is back at 0 here, so this piece comes in as a first one, with a new icon that reads
  // 1.
  givePiece();
  EXPECT_EQ(pieceCount(), "1");
  ASSERT_TRUE(select(kPiece));
  ASSERT_TRUE(tap(kBox, "mc1"));
  EXPECT_TRUE(V::src2_hitted);
  EXPECT_EQ(stageLabel(kBox), "s2");
}

TEST_F(L3Hub1Closeups, TheDriverTurnsWithInputOffAndTheLastTapRetiresTheSpot) {
  ASSERT_TRUE(open(1, kBox));
  ASSERT_TRUE(tap(kBox, "mc"));
  // The flags stand in for placing both pieces; the open close-up still shows s1 until it is
  // reopened.
  V::src1_hitted = V::src2_hitted = true;
  ASSERT_TRUE(reopen(kBox));
  ASSERT_EQ(stageLabel(kBox), "s2");
  give(kDriver);
  ASSERT_TRUE(select(kDriver));
  ASSERT_TRUE(click(closeup(kBox, "mc2")));
  EXPECT_TRUE(V::drive_hitted);
  EXPECT_FALSE(holds(kDriver));
  EXPECT_FALSE(inputOn()) << "while the driver turns";
  advanceFrames(10);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(stageLabel(kBox), "s4");

  ASSERT_TRUE(tap(kBox, "mc3"));
  EXPECT_TRUE(V::open22);
  EXPECT_EQ(stageLabel(kBox), "end");
  EXPECT_EQ(zoomFrame(1, kBox), 2) << "the box stays shown until back";
  closeZoom(1);
  // The result of open is left unchecked, because a retired spot is judged by the zoom staying on
  // frame 1.
  open(1, kBox);
  EXPECT_EQ(zoomFrame(1, kBox), 1) << "spot 3 retired";
  saveAndResume();
  open(1, kBox);
  EXPECT_EQ(zoomFrame(1, kBox), 1) << "retired after a resume too";
}

TEST_F(L3Hub1Closeups, ReenteringSkipsToTheFirstStageNotDone) {
  struct Row {
    const char* what;
    bool open21, src1, src2, drive;
    const char* label;
  };
  const Row rows[] = {
      {"new", false, false, false, false, "shut"},
      {"opened", true, false, false, false, "s1"},
      {"one piece", true, true, false, false, "s1"},
      {"both pieces", true, true, true, false, "s2"},
      {"driver used", true, true, true, true, "s4"},
  };
  // Each row sets all four flags, so nothing carries over from the row before. Entering the hub
  // again redraws the scene's view, and opening the box then picks the stage: with open21 and src1
  // set but src2 not, it is still s1, as one place is empty.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    V::open21 = row.open21;
    V::src1_hitted = row.src1;
    V::src2_hitted = row.src2;
    V::drive_hitted = row.drive;
    reenter();
    EXPECT_EQ(clip(view(kBox))->currentFrame(), row.open21 ? 2 : 1);
    ASSERT_TRUE(open(1, kBox));
    EXPECT_EQ(stageLabel(kBox), row.label);
    closeZoom(1);
  }
  V::drive_hitted = true;
  ASSERT_TRUE(open(1, kBox));
  saveAndResume();
  EXPECT_EQ(stageLabel(kBox), "s4") << "a resumed game reopens the box where it was";
}

TEST_F(L3Hub1Closeups, TheRemoteTargetWaitsForTheFinishedBox) {
  give(kRemoteItem);
  ASSERT_TRUE(open(1, kRemote));
  ASSERT_TRUE(select(kRemoteItem));
  EXPECT_FALSE(find(closeup(kRemote, "mc"))->buttonMode) << "no target before the box is finished";
  // The result is ignored, since without an active target the tap may reach nothing; only the flag
  // and the held item count.
  tap(kRemote, "mc");
  EXPECT_FALSE(V::remote_hitted);
  EXPECT_TRUE(holds(kRemoteItem));
  closeZoom(1);

  boxToLastTap();
  ASSERT_TRUE(tap(kBox, "mc3"));
  closeZoom(1);
  ASSERT_TRUE(open(1, kRemote));
  ASSERT_TRUE(select(kRemoteItem));
  ASSERT_TRUE(click(closeup(kRemote, "mc")));
  EXPECT_TRUE(V::remote_hitted);
  EXPECT_FALSE(holds(kRemoteItem));
  EXPECT_FALSE(inputOn()) << "while the remote is used";
  advanceFrames(10);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(stage(kRemote), 8);
  // Unlike the box, which retires after its last tap, this spot can be opened again and then shows
  // its end stage.
  ASSERT_TRUE(reopen(kRemote)) << "the spot stays live";
  EXPECT_EQ(stageLabel(kRemote), "end");
  closeZoom(1);
  EXPECT_EQ(clip(view(kRemote))->currentLabel(), "end");
}

}  // namespace
}  // namespace vel::test
