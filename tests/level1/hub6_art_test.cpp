// Hub 6's placeholder art is playable: every control and prize that shows is on
// the stage, clear of the inventory bar and the back button, big enough for a
// finger and uncovered.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/stage.h"
#include "hub1_driver.h"

namespace vel::test {
namespace {

using V = MyVar1;

constexpr const char* kHub = "red.level.dor6.dor";
constexpr const char* kBack = "red.level.dor6.Down_btn";

// The back button's bounds are read only with zoomOpen true, so pass true only once a close-up is
// open: find(kBack) is dereferenced without a check. A control that find() does not return skips
// the bounds test.
void expectTappable(Hub1Driver& game, const std::string& path, bool zoomOpen) {
  EXPECT_TRUE(tappable(game, path));
  const DisplayObject* control = game.find(path);
  if (control && zoomOpen) {
    EXPECT_FALSE(control->getBounds(nullptr).intersects(game.find(kBack)->getBounds(nullptr)))
        << path << " under the back button";
  }
}

TEST(Hub6Art, EverySpotStageControlAndPrizeCanBeTapped) {
  struct Case {
    int spot;
    std::vector<bool*> flags;
    std::vector<std::string> parts;  // of the close-up, on the stage it opens on
  };
  const Case cases[] = {
      {1, {}, {"w1"}},
      {1, {&V::axeblade1_hit}, {"wood2", "gan"}},
      {2, {&V::click2}, {"cc"}},
      {2, {&V::click2, &V::open1}, {"cc1"}},
      {2, {&V::click2, &V::open1, &V::open2}, {"cc2"}},
      {3, {}, {"w1"}},
      {3, {&V::wire_hit}, {"w2"}},
      {3, {&V::wire_hit, &V::tape_hit}, {"cc"}},
      {3, {&V::wire_hit, &V::tape_hit, &V::click1}, {"w3"}},
      {3, {&V::wire_hit, &V::tape_hit, &V::click1, &V::spoon3_hit}, {"mm"}},
      {4, {}, {"cc"}},
      {4, {&V::red}, {"stamp"}},
      {5, {}, {"cc"}},
      {5, {&V::opendoor1}, {"soapbox"}},
      {6, {}, {"w2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spot);
    Hub1Driver game;
    game.play();
    // The flags go in before the jump to "f5", so the scene is entered with them already set and
    // the close-up opens on the wanted stage.
    for (bool* flag : c.flags) *flag = true;
    game.level()->gotoAndStop("f5");
    for (int k = 1; k <= 6; ++k) {
      // Spot 2 stays shut until click2 is set, so it is left out otherwise: the case {3, {}}
      // checks m1 and m3 to m6.
      if (k != 2 || V::click2) expectTappable(game, std::string(kHub) + ".m" + std::to_string(k), false);
    }
    expectTappable(game, std::string(kHub) + ".plate", false);
    const std::string zoom = std::string(kHub) + ".m" + std::to_string(c.spot) + ".zoom";
    ASSERT_TRUE(game.click(std::string(kHub) + ".m" + std::to_string(c.spot)));
    game.advanceFrames(1);
    for (const std::string& part : c.parts) expectTappable(game, zoom + "." + part, true);
    // The dials lie behind the cover "cc", so no entry in the table can reach them on opening.
    // With red set the lock opens on the stamp instead, hence the test for empty flags.
    if (c.spot == 4 && c.flags.empty()) {
      ASSERT_TRUE(game.click(zoom + ".cc"));
      for (int d = 1; d <= 3; ++d) expectTappable(game, zoom + ".d" + std::to_string(d), true);
    }
  }
}

}  // namespace
}  // namespace vel::test
