// The drag-clear puzzle: pieces dragged off the lever follow the finger with
// a lag, a piece that touches the bin stays there, and the lever can be taken
// only once no piece lies on it.
#include <gtest/gtest.h>

#include <string>

#include "display/stage.h"
#include "level3_driver.h"
#include "levels/level3/l3_drag_clear.h"
#include "props/listed_scene_hub.h"

namespace vel::test {
namespace {

using V = MyVar3;
using Puzzle = L3DragClearCloseup;

class L3DragClear : public ::testing::Test, public Level3Driver {
 protected:
  static constexpr Point kAside{420, 200};  // stage point between the lever and the bin

  // Each test starts past the cover: scene 3 is entered, spot 3 opened and the cover tapped, which
  // sets V::open3. A failed assert here keeps the test body from running.
  void SetUp() override {
    play();
    walkTo(3);
    ASSERT_TRUE(open(3, 3));
    ASSERT_TRUE(click(closeup("mc")));
    ASSERT_TRUE(V::open3);
  }
  static std::string closeup(const std::string& part = "") {
    return zoom(3, 3) + ".zoom" + (part.empty() ? "" : "." + part);
  }
  static std::string piece(int k) { return closeup("p" + std::to_string(k)); }
  // Looked up afresh on each call, so after a reopening it gives the close-up that is there now,
  // not one kept from an earlier visit.
  Puzzle* puzzle() const { return dynamic_cast<Puzzle*>(find(closeup())); }
  Point centreOf(const std::string& path) const {
    const Rect box = find(path)->getBounds(nullptr);
    return {box.x + box.width / 2, box.y + box.height / 2};
  }
  // Presses piece k, holds the finger at `to` until the piece stops following
  // (or a second has passed), then lets go.
  void drag(int k, Point to) {
    // An assert that fails in here ends this helper alone; the test that called it runs on.
    ASSERT_TRUE(press(piece(k)));
    moveTo(to);
    // The 30-frame cap ends the loop for a piece that has not stopped by itself, as one held away
    // from the bin may not.
    for (int f = 0; f < 30 && puzzle()->dragging(); ++f) advanceFrames(1);
    releaseAt(to);
  }
  bool live() { return dynamic_cast<ListedSceneHub*>(find(hub(3)))->live(3); }
};

TEST_F(L3DragClear, OnEntryThePiecesCoverTheLeverAndItIsNotArmed) {
  EXPECT_EQ(puzzle()->count(), Puzzle::kPieces);
  EXPECT_FALSE(reachable(closeup("pt1")));
  // The Press listener is what arms the lever, so its absence here shows that the entry itself
  // leaves the lever unarmed.
  EXPECT_FALSE(find(closeup("pt1"))->hasEventListener(EventType::Press)) << "counted before any touch";
}

TEST_F(L3DragClear, PiecesClearedIntoTheBinStayThereAndTheLastFreesTheLeverAtOnce) {
  const Point bin = centreOf(closeup("hit1"));
  // Going from the highest piece down means that k - 1 pieces are still on the lever once piece k
  // is in the bin. The expected count and the k == 1 check below both rest on that order.
  for (int k = Puzzle::kPieces; k >= 1; --k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(press(piece(k)));
    moveTo(bin);
    int frames = 0;
    while (puzzle()->dragging() && frames < 60) {
      advanceFrames(1);
      ++frames;
    }
    ASSERT_FALSE(puzzle()->dragging()) << "stopped at the bin with the finger still down";
    DisplayObject* p = find(piece(k));
    EXPECT_TRUE(p->hitTestObject(*find(closeup("hit1"))));
    EXPECT_FALSE(p->hitTestObject(*find(closeup("pt1")))) << "off the lever when it reaches the bin";
    const Point stoppedAt{p->x, p->y};
    advanceFrames(5);
    // The finger is still down here, so the piece has let go because it touched the bin and not
    // because of a release.
    EXPECT_EQ((Point{p->x, p->y}), stoppedAt) << "the finger moves it no further";
    // Checked before the release: reaching the bin must recount by itself. After piece 2 the
    // listener is still missing, after piece 1 it is there.
    EXPECT_EQ(find(closeup("pt1"))->hasEventListener(EventType::Press), k == 1) << "armed once nothing lies on it";
    releaseAt(bin);
    EXPECT_EQ(puzzle()->count(), k - 1);
    ASSERT_TRUE(press(piece(k)));
    EXPECT_FALSE(puzzle()->dragging()) << "a cleared piece takes no presses";
    releaseAt(centreOf(piece(k)));
  }
  ASSERT_TRUE(press(closeup("pt1")));
  EXPECT_TRUE(V::liver_taken);
  EXPECT_FALSE(find(closeup("pt1"))->visible);
  EXPECT_FALSE(live()) << "retired";
  EXPECT_EQ(zoomFrame(3, 3), 2);
  // The flag and the hidden lever come with the press, but item 9 is in the bar only after the
  // take has run its time.
  advanceMs(kTakeMs);
  EXPECT_TRUE(holds(9));
  ASSERT_TRUE(closeZoom(3));
  EXPECT_EQ(clip(zoom(3, 3) + ".view")->currentFrame(), 4);
}

TEST_F(L3DragClear, APieceLagsTheFingerAndOnlyARecountWithNothingOnTheLeverArmsIt) {
  DisplayObject* top = find(piece(7));
  const Point start{top->x, top->y};
  ASSERT_TRUE(press(piece(7)));
  // The finger is given in stage coordinates while a piece's x and y are in the close-up's own, so
  // the target is converted before the two are compared.
  const Point target = puzzle()->globalToLocal(kAside);
  moveTo(kAside);
  advanceFrames(1);
  // In one frame the piece covers the share kEase of the way left. With an ease of 0.25, a piece
  // at 100 and a finger at 300 would give 150.
  EXPECT_NEAR(top->x, start.x + (target.x - start.x) * Puzzle::kEase, 1e-9);
  EXPECT_NEAR(top->y, start.y + (target.y - start.y) * Puzzle::kEase, 1e-9);
  releaseAt(kAside);
  EXPECT_GT(puzzle()->count(), 0) << "let go while still on the lever";
  EXPECT_FALSE(puzzle()->dragging());

  // Piece 7 is dragged again from wherever the short first drag left it.
  for (int k = Puzzle::kPieces; k >= 1; --k) drag(k, kAside);
  EXPECT_EQ(puzzle()->count(), 0);
  ASSERT_TRUE(press(closeup("pt1"))) << "armed by the last release";
  EXPECT_TRUE(V::liver_taken);
}

TEST_F(L3DragClear, ARevisitPutsThePiecesBackAndLeavingMidDragDropsTheStageHandlers) {
  drag(7, kAside);
  ASSERT_TRUE(press(piece(6)));
  moveTo(kAside);
  // Both pointers are fetched while the close-up is still on the stage. After endFun `gone` is
  // just handed to hasEventListener to name whose handlers are meant.
  Puzzle* gone = puzzle();
  Stage* stage = gone->stage();
  dynamic_cast<ListedSceneHub*>(find(hub(3)))->endFun();  // the zoom shut while the finger is down
  EXPECT_FALSE(stage->hasEventListener(EventType::EnterFrame, gone, &Puzzle::enter_fun));
  EXPECT_FALSE(stage->hasEventListener(EventType::Release, gone, &Puzzle::up_fun));
  // Frames and a release after the closing would run any handler that had stayed on the stage.
  advanceFrames(3);
  releaseAt(kAside);

  ASSERT_TRUE(open(3, 3));
  EXPECT_EQ(clip(closeup())->currentFrame(), 2) << "the cover stays open";
  EXPECT_EQ(puzzle()->count(), Puzzle::kPieces);
  EXPECT_FALSE(reachable(closeup("pt1")));
}

}  // namespace
}  // namespace vel::test
