#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "level3_driver.h"

namespace vel::test {

// A close-up's control is playable: in the zoom box, clear of the wrapper's
// back button while that shows, big enough for a finger, and uncovered.
inline void expectTappableInZoom(Level3Driver& game, const std::string& path, bool backShown) {
  SCOPED_TRACE(path);
  ASSERT_TRUE(game.exists(path));
  const Rect box = game.find(path)->getBounds(nullptr);
  EXPECT_GE(box.x, 150);
  EXPECT_LE(box.right(), 720);
  EXPECT_GE(box.y, 92) << "below the title line";
  EXPECT_LE(box.bottom(), 412);
  if (backShown) {
    EXPECT_TRUE(box.right() <= 610 || box.bottom() <= 356) << "under the back button";
  }
  EXPECT_GE(std::min(box.width, box.height), 40);
  EXPECT_TRUE(game.reachable(path));
}

}  // namespace vel::test
