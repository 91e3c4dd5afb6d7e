#include "runtime/easing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vel {
namespace {

struct EasingCase {
  Ease easing;
  double t;
  double expected;
  friend void PrintTo(const EasingCase& c, std::ostream* os) {
    static constexpr const char* kNames[] = {"QuadOut", "SineIn", "BounceOut", "Linear"};
    *os << kNames[static_cast<int>(c.easing)] << " at " << c.t;
  }
};

class EasingValues : public ::testing::TestWithParam<EasingCase> {};

TEST_P(EasingValues, MatchKnownPoints) {
  EXPECT_NEAR(ease(GetParam().easing, GetParam().t), GetParam().expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EasingValues,
    ::testing::Values(
        // Every easing starts at 0 and ends at 1.
        EasingCase{Ease::QuadOut, 0, 0}, EasingCase{Ease::QuadOut, 1, 1}, EasingCase{Ease::SineIn, 0, 0},
        EasingCase{Ease::SineIn, 1, 1}, EasingCase{Ease::BounceOut, 0, 0}, EasingCase{Ease::BounceOut, 1, 1},
        EasingCase{Ease::Linear, 0, 0}, EasingCase{Ease::Linear, 1, 1},
        // Quadratic ease-out: 1 - (1 - t)^2.
        EasingCase{Ease::QuadOut, 0.5, 0.75}, EasingCase{Ease::QuadOut, 0.25, 0.4375},
        // Sine ease-in: 1 - cos(t * pi / 2).
        EasingCase{Ease::SineIn, 0.5, 0.29289321881345254}, EasingCase{Ease::SineIn, 1.0 / 3, 0.1339745962155614},
        // Bounce ease-out, one point on each arc, and the top of the first bounce.
        EasingCase{Ease::BounceOut, 0.25, 0.47265625}, EasingCase{Ease::BounceOut, 1 / 2.75, 1},
        EasingCase{Ease::BounceOut, 0.5, 0.765625}, EasingCase{Ease::BounceOut, 0.8, 0.94},
        EasingCase{Ease::BounceOut, 0.95, 0.98453125},
        EasingCase{Ease::Linear, 0.3, 0.3}));

}  // namespace
}  // namespace vel
