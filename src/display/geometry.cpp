/*
 * Implements the rectangle and affine matrix arithmetic that places objects, maps their boxes
 * between coordinate spaces and takes points back through an inverse.
 */
#include "display/geometry.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace vel {

Rect Rect::united(const Rect& o) const {
  // Without these checks an empty rectangle would pull the union towards its stored position, (0,
  // 0) by default.
  if (o.empty) return *this;
  if (empty) return o;
  double left = std::min(x, o.x);
  double top = std::min(y, o.y);
  return Rect::of(left, top, std::max(right(), o.right()) - left, std::max(bottom(), o.bottom()) - top);
}

Rect Rect::intersected(const Rect& o) const {
  // Rectangles that only touch do meet: their shared part has zero width or height but is not
  // empty.
  if (!intersects(o)) return Rect{};
  double left = std::max(x, o.x);
  double top = std::max(y, o.y);
  return Rect::of(left, top, std::min(right(), o.right()) - left, std::min(bottom(), o.bottom()) - top);
}

namespace {
// Exact values for the quarter turns, and no trigonometry for the common case of no rotation.
void cosSin(double degrees, double& c, double& s) {
  double turn = std::fmod(degrees, 360.0);
  // fmod keeps the sign of its input, so -90 becomes 270 here and takes the exact branch.
  if (turn < 0) turn += 360.0;
  if (turn == 0) {
    c = 1, s = 0;
  } else if (turn == 90) {
    c = 0, s = 1;
  } else if (turn == 180) {
    c = -1, s = 0;
  } else if (turn == 270) {
    c = 0, s = -1;
  } else {
    double r = turn * std::numbers::pi / 180.0;
    c = std::cos(r);
    s = std::sin(r);
  }
}
}  // namespace

Matrix Matrix::fromTransform(double x, double y, double scaleX, double scaleY, double rotationDegrees) {
  double c, s;
  cosSin(rotationDegrees, c, s);
  return {c * scaleX, s * scaleX, -s * scaleY, c * scaleY, x, y};
}

Matrix Matrix::operator*(const Matrix& in) const {
  return {a * in.a + c * in.b,         b * in.a + d * in.b,         a * in.c + c * in.d,
          b * in.c + d * in.d,         a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
}

Matrix Matrix::inverted() const {
  double det = a * d - b * c;
  if (det == 0) {
    // A collapsed object covers no point: send every point far away.
    double far = std::numeric_limits<double>::infinity();
    // With all factors 0, apply turns any finite point into (infinity, infinity), which no finite
    // box contains.
    return {0, 0, 0, 0, far, far};
  }
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rect Matrix::mapRect(const Rect& r) const {
  if (r.empty) return r;
  // Rotation can make any corner the outermost, so all four are mapped. A 10 by 20 box at the
  // origin turned by 90 degrees spans x from -20 to 0 and y from 0 to 10.
  Point p1 = apply({r.x, r.y});
  Point p2 = apply({r.right(), r.y});
  Point p3 = apply({r.x, r.bottom()});
  Point p4 = apply({r.right(), r.bottom()});
  double left = std::min({p1.x, p2.x, p3.x, p4.x});
  double top = std::min({p1.y, p2.y, p3.y, p4.y});
  return Rect::of(left, top, std::max({p1.x, p2.x, p3.x, p4.x}) - left, std::max({p1.y, p2.y, p3.y, p4.y}) - top);
}

}  // namespace vel
