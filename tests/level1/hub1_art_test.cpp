// Hub 1's placeholder art is playable: every control that shows is on the
// stage, clear of the inventory bar, big enough for a finger and uncovered.
#include <gtest/gtest.h>

#include <algorithm>

#include "display/stage.h"
#include "hub1_driver.h"

namespace vel::test {
namespace {

TEST(Hub1Art, EverySpotAndEveryCloseupControlCanBeTapped) {
  struct Case {
    int spot;
    std::vector<std::string> parts;  // of the close-up, on the stage it opens on
  };
  const Case cases[] = {{1, {}}, {2, {"cc"}}, {3, {"cc"}}, {4, {"w1"}}, {5, {"cc"}}};
  Hub1Driver game;
  game.play();
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(tappable(game, Hub1Driver::spot(k)));
  EXPECT_TRUE(tappable(game, std::string(Hub1Driver::kHub) + ".spoon"));
  for (const Case& c : cases) {
    ASSERT_TRUE(game.open(c.spot));
    EXPECT_TRUE(tappable(game, Hub1Driver::back()));
    for (const std::string& part : c.parts) EXPECT_TRUE(tappable(game, Hub1Driver::zoom(c.spot) + "." + part));
    ASSERT_TRUE(game.closeZoom());
  }
}

TEST(Hub1Art, LaterStagesAndPrizesCanBeTapped) {
  struct Case {
    int spot;
    std::vector<bool*> flags;
    std::vector<std::string> parts;
  };
  using V = MyVar1;
  const Case cases[] = {
      {2, {&V::potclick}, {"cc1"}},
      {2, {&V::potclick, &V::potclick1}, {"lighter"}},
      {3, {&V::matclick}, {"obj1"}},
      {5, {&V::heart}, {"piece1"}},
  };
  for (const Case& c : cases) {
    Hub1Driver game;
    game.play();
    for (bool* flag : c.flags) *flag = true;
    ASSERT_TRUE(game.open(c.spot));
    for (const std::string& part : c.parts) EXPECT_TRUE(tappable(game, Hub1Driver::zoom(c.spot) + "." + part));
  }
  Hub1Driver game;
  game.play();
  ASSERT_TRUE(game.open(5));
  ASSERT_TRUE(game.click(Hub1Driver::zoom(5) + ".cc"));
  for (int d = 1; d <= 5; ++d) EXPECT_TRUE(tappable(game, Hub1Driver::zoom(5) + ".d" + std::to_string(d)));
}

}  // namespace
}  // namespace vel::test
