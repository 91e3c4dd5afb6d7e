// Level 2's drawn art is playable: in every scene each spot and each item
// lying there, and in every close-up each control that shows (before and
// after its cover is opened), lies on the stage, clear of the bar, is big
// enough for a finger and is covered by nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/clip.h"
#include "level2/level2_driver.h"

namespace vel::test {
namespace {

// The wired controls under `path` that show, by their paths.
void shownControls(const GameDriver& game, const DisplayObject& object, const std::string& path,
                   std::vector<std::string>& found) {
  if (!object.visible || object.alpha <= 0) return;
  if (object.buttonMode && object.mouseEnabled) found.push_back(path);
  if (const Container* c = object.asContainer()) {
    if (!c->mouseChildren) return;
    for (const auto& child : c->children()) {
      if (!child->name.empty()) shownControls(game, *child, path + "." + child->name, found);
    }
  }
}

// Checks each control under `under`; gives how many there were.
std::size_t expectTappable(Level2Driver& game, const std::string& under) {
  constexpr double kDrawnControl = 44;  // the drawn art's least side of a control, past the finger's 40
  std::vector<std::string> controls;
  shownControls(game, *game.find(under), under, controls);
  for (const std::string& path : controls) {
    EXPECT_TRUE(tappable(game, path, kSharedButtonsTop));
    const Rect box = game.find(path)->getBounds(nullptr);
    EXPECT_GE(std::min(box.width, box.height), kDrawnControl) << path;
  }
  return controls.size();
}

// An open close-up covers the scene's spots and the items lying there, so
// that no tap meant for the close-up lands on the scene under it.
void expectUnderAnOpenCloseup(Level2Driver& game, const std::string& hub) {
  const Rect closeup = Rect::of(150, 52, 570, 360);
  std::vector<std::string> controls;
  shownControls(game, *game.find(hub), hub, controls);
  for (const std::string& path : controls) {
    const Rect box = game.find(path)->getBounds(nullptr);
    EXPECT_TRUE(box.x >= closeup.x && box.y >= closeup.y && box.right() <= closeup.right() &&
                box.bottom() <= closeup.bottom())
        << path << " reaches out from under an open close-up";
  }
}

TEST(Level2Art, EverySpotItemAndCloseupControlCanBeTapped) {
  using V = MyVar2;
  struct Case {
    const char* when;
    std::vector<bool*> done;  // steps taken before the scenes are walked
  };
  const Case cases[] = {
      {"a fresh game", {}},
      {"later: clues revealed, locks and puzzles solved",
       {&V::uli_hit, &V::radio_hit, &V::tape_hit, &V::done7, &V::hammer_hit, &V::hammer1_hit, &V::light1,
        &V::light2, &V::light3, &V::light4, &V::colordone, &V::numdone, &V::movedone, &V::boat1, &V::boat2,
        &V::done5, &V::puzzle2, &V::round_hit, &V::puzzle1, &V::star_hit, &V::key1_hit, &V::lighter_hit}},
  };
  constexpr int kSpots[] = {6, 6, 5, 7, 6, 7};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    Level2Driver game;
    game.play();
    for (bool* flag : c.done) *flag = true;
    for (int hub = 1; hub <= 6; ++hub) {
      SCOPED_TRACE("hub " + std::to_string(hub));
      ASSERT_NO_FATAL_FAILURE(game.walkTo(hub));
      EXPECT_GT(expectTappable(game, Level2Driver::hubPath(hub)), 0u) << "the spots are controls";
      expectUnderAnOpenCloseup(game, Level2Driver::hubPath(hub));
      for (int k = 1; k <= kSpots[hub - 1]; ++k) {
        SCOPED_TRACE("spot m" + std::to_string(k));
        if (!game.openSpot(hub, k)) continue;  // retired by what was done: it shows, but opens nothing
        game.advanceMs(1000);
        if (game.openSpotNumber() != k) continue;
        EXPECT_TRUE(tappable(game, Level2Driver::back(hub)));
        expectTappable(game, Level2Driver::spot(hub, k));
        const std::string cover = Level2Driver::in(hub, k, "cc");
        if (game.exists(cover) && game.find(cover)->visible && game.tapOn(cover)) {
          game.advanceMs(1000);
          expectTappable(game, Level2Driver::spot(hub, k));
        }
        const std::string ownBack = Level2Driver::in(hub, k, "Down_btn");  // a close-up's own, over its stage
        if (game.exists(ownBack) && game.find(ownBack)->visible) {
          ASSERT_TRUE(game.tapOn(ownBack));
        }
        ASSERT_TRUE(game.closeSpot(hub));
        game.advanceMs(100);
      }
    }
  }
}

}  // namespace
}  // namespace vel::test
