#include "runtime/easing.h"

#include <cmath>
#include <numbers>

namespace vel {
namespace {

double bounceOut(double t) {
  // Four parabolic arcs, each lower than the one before, meeting 1 at their ends.
  constexpr double k = 7.5625;
  constexpr double w = 2.75;
  if (t < 1 / w) return k * t * t;
  if (t < 2 / w) {
    t -= 1.5 / w;
    return k * t * t + 0.75;
  }
  if (t < 2.5 / w) {
    t -= 2.25 / w;
    return k * t * t + 0.9375;
  }
  t -= 2.625 / w;
  return k * t * t + 0.984375;
}

}  // namespace

double ease(Ease easing, double t) {
  switch (easing) {
    case Ease::QuadOut:
      return t * (2 - t);
    case Ease::SineIn:
      return 1 - std::cos(t * std::numbers::pi / 2);
    case Ease::BounceOut:
      return bounceOut(t);
    case Ease::Linear:
      return t;
  }
  return t;
}

}  // namespace vel
