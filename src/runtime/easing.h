#pragma once

namespace vel {

// Tween easings. QuadOut is what a tween uses when none is named.
enum class Ease { QuadOut, SineIn, BounceOut, Linear };

// Eased progress for linear progress t in [0, 1]; 0 maps to 0 and 1 to 1.
double ease(Ease easing, double t);

}  // namespace vel
