#pragma once

#include <algorithm>

namespace vel {

struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

// Axis-aligned rectangle. An empty rectangle (the bounds of nothing) unites as a no-op.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  bool empty = true;

  static Rect of(double x, double y, double width, double height) { return {x, y, width, height, false}; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool contains(Point p) const { return !empty && p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
  bool intersects(const Rect& o) const {
    return !empty && !o.empty && x <= o.right() && o.x <= right() && y <= o.bottom() && o.y <= bottom();
  }
  Rect united(const Rect& o) const;
  Rect united(Point p) const { return united(Rect::of(p.x, p.y, 0, 0)); }
  // The part both share; empty when they do not meet.
  Rect intersected(const Rect& o) const;
  bool operator==(const Rect&) const = default;
};

// 2D affine transform: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scale, then rotate (degrees, clockwise on a y-down screen), then translate.
  static Matrix fromTransform(double x, double y, double scaleX, double scaleY, double rotationDegrees);
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this applied after `inner`: result(p) = this(inner(p)).
  Matrix operator*(const Matrix& inner) const;
  Matrix inverted() const;
  // Bounding box of a rectangle after this transform.
  Rect mapRect(const Rect& r) const;
  bool operator==(const Matrix&) const = default;
};

}  // namespace vel
