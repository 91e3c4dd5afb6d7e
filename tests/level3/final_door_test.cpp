// Level 3's final door on hub 6's spot 5: the cover, the final key in the
// keyhole, the zoom closing by itself, the door opening in the scene and the
// level's end; and what a resume in between shows.
#include <gtest/gtest.h>

#include <string>

#include "level3_driver.h"
#include "levels/level3/l3_final_door.h"
#include "shell/level_end_overlay.h"
#include "props/frame_refs.h"

namespace vel::test {
namespace {

using V = MyVar3;
// Item 45 is the one the keyhole takes; item 24 stands in for a wrong item in the bar.
constexpr int kHub = 6, kSpot = 5, kKey = 45, kOther = 24;
// The close-up's keyhole frame, and the key's turn: played from frame 3, the zoom closes on frame 8.
constexpr int kKeyholeFrame = 2, kTurnFrom = 3, kTurnedFrame = 8;

// Deriving from the driver as well as the gtest fixture lets each test call the driver's steps
// unqualified. SetUp leaves the game standing in hub 6 with the zoom shut, so a test gives its
// items first and then opens the spot.
class L3FinalDoor : public ::testing::Test, public Level3Driver {
 protected:
  void SetUp() override {
    play();
    walkTo(kHub);
  }
  static std::string closeup(const std::string& part = "") {
    return zoom(kHub, kSpot) + ".zoom" + (part.empty() ? "" : "." + part);
  }
  static std::string exitView() { return zoom(kHub, kSpot) + ".exit"; }
  // Frame numbers are looked up by label, so the frame counts below follow the door's timeline if
  // its length changes.
  int exitLabelled(const char* label) const { return frameNumber(*clip(exitView()), label); }
  int closeupFrame() const { return clip(closeup())->currentFrame(); }
  // The order matters: the zoom must be open before the cover mc1 can be tapped, and && stops at
  // the first step that fails. True means the close-up stands on frame 2 with the keyhole bare.
  bool toKeyhole() {
    return open(kHub, kSpot) && click(closeup("mc1")) && closeupFrame() == kKeyholeFrame;
  }
  bool overlayRunning() { return shell().nMc()->running(); }
  // The overlay's own run, then the end page.
  void expectEndPageSoon() {
    advanceMs(4000);
    EXPECT_EQ(level()->currentLabel(), "finalpages");
  }
};

TEST_F(L3FinalDoor, TheKeyTurnsTheZoomClosesAndTheDoorOpensToTheLevelEnd) {
  give(kKey);
  ASSERT_TRUE(toKeyhole());
  ASSERT_TRUE(select(kKey));
  sound().clearCalls();
  ASSERT_TRUE(click(closeup("mc")));
  EXPECT_TRUE(V::finalkey_hitted);
  EXPECT_FALSE(holds(kKey));
  EXPECT_EQ(sound().played(), std::vector<std::string>{"Button"});
  EXPECT_FALSE(inputOn()) << "while the key turns";
  // The tap puts the key on frame 3, so 8 - 3 - 1 = 4 frames bring it to frame 7, the last one
  // with the zoom still open.
  advanceFrames(kTurnedFrame - kTurnFrom - 1);
  EXPECT_EQ(zoomFrame(kHub, kSpot), 2);

  advanceFrames(1);  // the turned frame closes the zoom; the door starts at once
  EXPECT_EQ(zoomFrame(kHub, kSpot), 1);
  EXPECT_FALSE(backShown(kHub));
  EXPECT_TRUE(arrowsShown());
  EXPECT_TRUE(inputOn());
  // Spot 5 has left the hub's list, so the door's close-up can't be opened again.
  EXPECT_EQ(V::MArr6, numberList({1, 2, 3, 4, 6, 7}));
  EXPECT_EQ(clip(exitView())->currentFrame(), exitLabelled(L3FinalDoorExit::kOpeningLabel));
  EXPECT_TRUE(V::open24);

  advanceFrames(1);
  EXPECT_FALSE(inputOn()) << "from the door's frame 4 to the end page";
  EXPECT_FALSE(find("red.level.Left_btn")->visible);
  EXPECT_TRUE(find("red.level.Right_btn")->visible);
  // The door already stands on the blocked label's frame, so this stops one frame short of the
  // open label. The overlay must not run yet; the next frame starts it.
  advanceFrames(exitLabelled(L3FinalDoorExit::kOpenLabel) - exitLabelled(L3FinalDoorExit::kBlockedLabel) - 1);
  EXPECT_FALSE(overlayRunning());
  advanceFrames(1);
  EXPECT_EQ(clip(exitView())->currentFrame(), exitLabelled(L3FinalDoorExit::kOpenLabel));
  EXPECT_TRUE(overlayRunning());
  advanceFrames(10);
  EXPECT_EQ(clip(exitView())->currentFrame(), exitLabelled(L3FinalDoorExit::kOpenLabel)) << "the door stays open";
  expectEndPageSoon();
}

TEST_F(L3FinalDoor, TheKeyholeIgnoresEveryTapWithoutTheKeySelected) {
  give(kKey);
  give(kOther);
  ASSERT_TRUE(toKeyhole());
  struct Row {
    const char* what;
    int selected;
  };
  // The row with nothing selected has to come first, because the second row leaves item 24
  // selected.
  for (const Row& row : {Row{"nothing selected", 0}, Row{"another item", kOther}}) {
    if (row.selected) {
      ASSERT_TRUE(select(row.selected));
    }
    // The click must reach the keyhole, or the unchanged state below would prove nothing.
    EXPECT_TRUE(click(closeup("mc"))) << row.what;
    advanceFrames(2);
    EXPECT_EQ(closeupFrame(), kKeyholeFrame) << row.what;
    EXPECT_FALSE(V::finalkey_hitted) << row.what;
    EXPECT_TRUE(holds(kKey)) << row.what;
  }
  ASSERT_TRUE(closeZoom(kHub));
  EXPECT_EQ(clip(exitView())->currentFrame(), 1) << "the door never starts without the key";
  ASSERT_TRUE(open(kHub, kSpot));
  EXPECT_EQ(closeupFrame(), 1) << "the cover is closed again on the next opening";
}

TEST_F(L3FinalDoor, AResumeDuringTheTurnShowsTheTurnedKeyThenOpensTheDoor) {
  give(kKey);
  ASSERT_TRUE(toKeyhole());
  ASSERT_TRUE(select(kKey));
  ASSERT_TRUE(click(closeup("mc")));
  // Two frames into the turn the zoom hasn't closed itself, yet finalkey_hitted is already set by
  // the tap. The resume therefore finds a used key and a door that hasn't started.
  advanceFrames(2);
  saveAndResume();
  EXPECT_EQ(zoomFrame(kHub, kSpot), 2) << "spot 5 is still in the list";
  EXPECT_EQ(clip(closeup())->currentLabel(), "end");
  EXPECT_TRUE(inputOn());
  // The resume cut off the turn that would have closed the zoom, so here closing it by hand is
  // what starts the door.
  ASSERT_TRUE(closeZoom(kHub));
  EXPECT_TRUE(V::open24);
  advanceFrames(exitLabelled(L3FinalDoorExit::kOpenLabel) - exitLabelled(L3FinalDoorExit::kOpeningLabel));
  EXPECT_TRUE(overlayRunning());
  expectEndPageSoon();
}

TEST_F(L3FinalDoor, AResumeAfterTheDoorStartedGoesStraightToTheLevelEnd) {
  // These three values are what the first test finds once the door has started: key used, door
  // open, spot 5 off the list.
  V::finalkey_hitted = true;
  V::open24 = true;
  V::MArr6 = numberList({1, 2, 3, 4, 6, 7});
  saveAndResume();
  EXPECT_EQ(clip(exitView())->currentLabel(), "end");
  // Either outcome passes: the spot can't be opened, or the tap leaves the zoom on its closed
  // frame 1.
  EXPECT_FALSE(open(kHub, kSpot) && zoomFrame(kHub, kSpot) == 2) << "the door's spot is retired";
  EXPECT_TRUE(overlayRunning());
  expectEndPageSoon();
}

}  // namespace
}  // namespace vel::test
