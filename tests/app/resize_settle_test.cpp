// When a window being resized has held its size long enough to rasterise for it.
#include "app/resize_settle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vel {
namespace {

TEST(ResizeSettleTest, SettlesOnceTheLastSizeHasHeld) {
  constexpr double kHold = ResizeSettle::kHoldMs;
  struct Case {
    std::string name;
    std::vector<double> resizes;  // ms
    std::vector<std::pair<double, bool>> asks;  // when, and whether it settles then
  };
  const Case cases[] = {
      {"no resize, nothing to settle", {}, {{1000, false}}},
      {"one resize settles after the hold, once", {0}, {{kHold - 1, false}, {kHold, true}, {kHold + 50, false}}},
      {"a drag settles from its last step", {0, 20, 40, 60}, {{kHold, false}, {60 + kHold - 1, false}, {60 + kHold, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResizeSettle settle;
    for (double at : c.resizes) settle.resized(at);
    for (auto [at, settles] : c.asks) EXPECT_EQ(settle.settle(at), settles) << "at " << at;
  }
}

}  // namespace
}  // namespace vel
