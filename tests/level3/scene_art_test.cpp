// Level 3's placeholder scenes are playable: every hotspot and lying item is in
// the scene area, clear of the back button, big enough for a finger and uncovered.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "level3_driver.h"

namespace vel::test {
namespace {

// The least size of a control's smaller side, so a long but thin strip fails too.
constexpr double kFinger = 40;
// Given as x, y, width and height, so the area ends at x = 790 and y = 420.
const Rect kScene{150, 60, 640, 360};
const Rect kBack{610, 356, 100, 50};

// The comparisons are strict, so boxes that merely touch do not overlap: one ending at x = 610 is
// clear of the back button.
bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// The trace adds the control's path to each failure, since one test runs this for many controls.
// Its scene must be showing, as the last check asks whether a tap would get through.
void expectTappable(Level3Driver& game, const std::string& path) {
  SCOPED_TRACE(path);
  DisplayObject* control = game.find(path);
  ASSERT_NE(control, nullptr);
  const Rect box = control->getBounds(nullptr);
  EXPECT_GE(box.x, kScene.x);
  EXPECT_LE(box.right(), kScene.right());
  EXPECT_GE(box.y, kScene.y);
  EXPECT_LE(box.bottom(), kScene.bottom());
  EXPECT_FALSE(overlaps(box, kBack));
  EXPECT_GE(std::min(box.width, box.height), kFinger);
  EXPECT_TRUE(game.reachable(path));
}

TEST(L3SceneArt, EveryLiveHotspotAndLyingItemCanBeTapped) {
  struct Row {
    int hub;
    int spots;
    std::vector<const char*> lying;  // pick-ups (their item) and the ladder target (its control)
  };
  const Row rows[] = {{1, 5, {"sets.pt1"}},
                      {2, 7, {"non.pt1", "cotton.pt1", "ladder.mc"}},
                      {3, 6, {"bruss.pt1"}},
                      {4, 7, {"stone.pt1", "pipe.pt1", "wire.pt1", "lader.pt1"}},
                      {5, 5, {"matchbox.pt1", "needle.pt1", "saw.pt1"}},
                      {6, 7, {"rcs.pt1"}}};
  // One game serves the six hubs. Nothing is tapped in the loop, so each scene is checked as a new
  // game shows it.
  Level3Driver game;
  game.play();
  for (const Row& row : rows) {
    game.walkTo(row.hub);
    for (int s = 1; s <= row.spots; ++s) {
      if (row.hub == 2 && s == 1) continue;  // off until the ladder is up
      expectTappable(game, Level3Driver::hotspot(row.hub, s));
    }
    for (const char* part : row.lying) expectTappable(game, Level3Driver::hub(row.hub) + "." + part);
  }
}

TEST(L3SceneArt, TheCloseupsOfThisFrameCanBeTapped) {
  Level3Driver game;
  game.play();
  // The flag and the list entry stand in for using the ladder. Both are set before the walk, so
  // hub 2 is laid out with spot 1 live on entry.
  MyVar3::lader_hitted = true;
  MyVar3::MArr2.emplace_back(std::int64_t{1});
  game.walkTo(2);
  ASSERT_TRUE(game.open(2, 1));
  expectTappable(game, Level3Driver::zoom(2, 1) + ".gear.pt1");
  ASSERT_TRUE(game.closeZoom(2));
  game.walkTo(6);
  ASSERT_TRUE(game.open(6, 5));
  const std::string door = Level3Driver::zoom(6, 5) + ".zoom";
  expectTappable(game, door + ".mc1");
  // The mc target is measured only after the tap on mc1, which moves the door on to it.
  ASSERT_TRUE(game.click(door + ".mc1"));
  expectTappable(game, door + ".mc");
  EXPECT_TRUE(game.reachable(Level3Driver::back(6))) << "over the close-up";
}

}  // namespace
}  // namespace vel::test
