// Seeded random play of each level through the headless driver: taps at
// random points and on live controls, drags, clock advances, trips to the
// background, device keys, network losses and returns, home and resume, and
// quits with a restart from the same store. After each quiet spell the things
// that must always hold are checked. A failing seed is printed for replay:
// VELLORAN_SOAK_SEED=<seed> VELLORAN_SOAK_STEPS=<n> test_soak.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "soak/random_play.h"

namespace vel::test {
namespace {

int envOr(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

TEST(Soak, RandomPlayKeepsWhatMustAlwaysHold) {
  const int steps = envOr("VELLORAN_SOAK_STEPS", 1500);
  const unsigned seed = static_cast<unsigned>(envOr("VELLORAN_SOAK_SEED", 20261226));
  constexpr int kQuietEvery = 25;
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(::testing::Message() << "level " << level << ", seed " << seed << " (VELLORAN_SOAK_SEED)");
    RandomPlay play(level, seed + static_cast<unsigned>(level));
    for (int i = 1; i <= steps; ++i) {
      play.step();
      if (i % kQuietEvery != 0 && i != steps) continue;
      std::string fault = play.broken();
      if (fault.empty()) fault = play.resumeFault_;
      ASSERT_EQ(fault, "") << "after step " << i;
    }
  }
}

}  // namespace
}  // namespace vel::test
