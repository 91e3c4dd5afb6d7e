// Level 3's scene hubs and wrappers, played: which spots open, one at a time,
// the back button, retired spots, and what a later visit or a resume shows.
#include <gtest/gtest.h>

#include "level3_driver.h"

namespace vel::test {
namespace {

using V = MyVar3;

TEST(L3Hubs, Smoke) {
  Level3Driver d;
  d.play();
  ASSERT_TRUE(d.exists(Level3Driver::hotspot(1, 3)));
  EXPECT_TRUE(d.open(1, 3));
  EXPECT_EQ(d.zoomFrame(1, 3), 2);
  EXPECT_TRUE(d.arrowsHidden());
  EXPECT_TRUE(d.closeZoom(1));
  EXPECT_TRUE(d.arrowsShown());
  for (int k = 2; k <= 6; ++k) {
    d.walkTo(k);
    EXPECT_TRUE(d.exists(Level3Driver::hub(k)));
  }
}

}  // namespace
}  // namespace vel::test
