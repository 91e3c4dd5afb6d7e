// Level 2's drawn art is playable: in every scene each spot and each item
// lying there, and in every close-up each control that shows (before and
// after its cover is opened), lies on the stage, clear of the bar, is big
// enough for a finger and is covered by nothing.
#include <gtest/gtest.h>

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

void expectTappable(Level2Driver& game, const std::string& under) {
  std::vector<std::string> controls;
  shownControls(game, *game.find(under), under, controls);
  for (const std::string& path : controls) EXPECT_TRUE(tappable(game, path, kSharedButtonsTop));
}

TEST(Level2Art, EverySpotItemAndCloseupControlCanBeTapped) {
  constexpr int kSpots[] = {6, 6, 5, 7, 6, 7};
  Level2Driver game;
  game.play();
  for (int hub = 1; hub <= 6; ++hub) {
    SCOPED_TRACE("hub " + std::to_string(hub));
    ASSERT_NO_FATAL_FAILURE(game.walkTo(hub));
    // Each hub opens a spot once, so that both arrows show as they do from then on.
    expectTappable(game, Level2Driver::hubPath(hub));
    for (int k = 1; k <= kSpots[hub - 1]; ++k) {
      SCOPED_TRACE("spot m" + std::to_string(k));
      ASSERT_TRUE(game.openSpot(hub, k));
      game.advanceMs(1000);
      EXPECT_TRUE(tappable(game, Level2Driver::back(hub)));
      expectTappable(game, Level2Driver::spot(hub, k));
      const std::string cover = Level2Driver::in(hub, k, "cc");
      if (game.exists(cover) && game.find(cover)->visible && game.tapOn(cover)) {
        game.advanceMs(1000);
        expectTappable(game, Level2Driver::spot(hub, k));
      }
      const std::string ownBack = Level2Driver::in(hub, k, "Down_btn");  // a close-up's own, over its stage
      if (game.exists(ownBack) && game.find(ownBack)->visible) ASSERT_TRUE(game.tapOn(ownBack));
      ASSERT_TRUE(game.closeSpot(hub));
      game.advanceMs(100);
    }
  }
}

}  // namespace
}  // namespace vel::test
