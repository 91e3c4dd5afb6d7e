#include "app/shape_batch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vel {
namespace {

SDL_FPoint toPixel(const Matrix& m, double x, double y) {
  Point p = m.apply({x, y});
  return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

Rect grown(const Rect& box, double by) {
  double w = std::max(0.0, box.width + 2 * by);
  double h = std::max(0.0, box.height + 2 * by);
  double cx = box.x + box.width / 2;
  double cy = box.y + box.height / 2;
  return Rect::of(cx - w / 2, cy - h / 2, w, h);
}

}  // namespace

int ellipseSegments(const Rect& box, const Matrix& m) {
  double rx = std::hypot(m.a, m.b) * box.width / 2;
  double ry = std::hypot(m.c, m.d) * box.height / 2;
  int n = static_cast<int>(std::sqrt(std::max(rx, ry)) * 4);
  return std::clamp(n, 12, 96);
}

void ShapeBatch::outlineOf(Look::Shape shape, const Rect& box, const Matrix& m, int segments,
                           std::vector<SDL_FPoint>& out) {
  out.clear();
  if (shape == Look::Shape::Ellipse) {
    double cx = box.x + box.width / 2;
    double cy = box.y + box.height / 2;
    for (int i = 0; i < segments; ++i) {
      double t = 2 * std::numbers::pi * i / segments;
      out.push_back(toPixel(m, cx + std::cos(t) * box.width / 2, cy + std::sin(t) * box.height / 2));
    }
  } else {
    out.push_back(toPixel(m, box.x, box.y));
    out.push_back(toPixel(m, box.right(), box.y));
    out.push_back(toPixel(m, box.right(), box.bottom()));
    out.push_back(toPixel(m, box.x, box.bottom()));
  }
}

void ShapeBatch::triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color colour) {
  vertices_.push_back({a, colour, {0, 0}});
  vertices_.push_back({b, colour, {0, 0}});
  vertices_.push_back({c, colour, {0, 0}});
}

void ShapeBatch::fill(Look::Shape shape, const Rect& box, const Matrix& m, SDL_Color colour) {
  if (shape == Look::Shape::None || box.width <= 0 || box.height <= 0) return;
  int segments = shape == Look::Shape::Ellipse ? ellipseSegments(box, m) : 4;
  outlineOf(shape, box, m, segments, outer_);
  const auto& p = outer_;
  // A strip zig-zagging across the (convex) outline rather than a fan from one
  // point: the software renderer scans each triangle's bounding box, and a
  // fan's long slivers would make it scan the shape many times over.
  size_t low = 1;
  size_t high = p.size() - 1;
  SDL_FPoint a = p[0];
  SDL_FPoint b = p[low];
  bool fromLow = false;
  while (low < high) {
    SDL_FPoint c = fromLow ? p[++low] : p[high--];
    triangle(a, b, c, colour);
    a = b;
    b = c;
    fromLow = !fromLow;
  }
}

void ShapeBatch::ring(Look::Shape shape, const Rect& box, double width, const Matrix& m, SDL_Color colour) {
  if (shape == Look::Shape::None || width <= 0) return;
  Rect out = grown(box, width / 2);
  int segments = shape == Look::Shape::Ellipse ? ellipseSegments(out, m) : 4;
  outlineOf(shape, out, m, segments, outer_);
  outlineOf(shape, grown(box, -width / 2), m, segments, inner_);
  const auto& o = outer_;
  const auto& in = inner_;
  for (size_t i = 0; i < o.size(); ++i) {
    size_t j = (i + 1) % o.size();
    triangle(o[i], o[j], in[j], colour);
    triangle(o[i], in[j], in[i], colour);
  }
}

void ShapeBatch::flush(SDL_Renderer* renderer) {
  if (vertices_.empty()) return;
  SDL_RenderGeometry(renderer, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  vertices_.clear();
}

}  // namespace vel
