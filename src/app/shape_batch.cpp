#include "app/shape_batch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vel {
namespace {

// SDL's software renderer fills a call's triangles slower the more there are
// in one call (several times over at thousands); a few hundred keep it at its
// best and are still few calls.
constexpr std::size_t kMaxVertices = 480;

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

ShapeBatch::Filling ShapeBatch::fillingFor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  return software ? Filling::PixelRects : Filling::Triangles;
}

const std::vector<Point>& ShapeBatch::unitCircle(int segments) {
  if (circle_.size() != static_cast<std::size_t>(segments)) {
    circle_.clear();
    for (int i = 0; i < segments; ++i) {
      double t = 2 * std::numbers::pi * i / segments;
      circle_.push_back({std::cos(t), std::sin(t)});
    }
  }
  return circle_;
}

void ShapeBatch::outlineOf(Look::Shape shape, const Rect& box, const Matrix& m, int segments,
                           std::vector<SDL_FPoint>& out) {
  out.clear();
  if (shape == Look::Shape::Ellipse) {
    double cx = box.x + box.width / 2;
    double cy = box.y + box.height / 2;
    for (const Point& unit : unitCircle(segments)) {
      out.push_back(toPixel(m, cx + unit.x * box.width / 2, cy + unit.y * box.height / 2));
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

void ShapeBatch::prepare(SDL_Color colour) {
  flushRects();
  SDL_BlendMode wanted = colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (vertices_.size() >= kMaxVertices || wanted != blend_) flushTriangles();
  blend_ = wanted;
}

bool ShapeBatch::addRect(const std::vector<SDL_FPoint>& p, SDL_Color colour) {
  if (filling_ != Filling::PixelRects || colour.a != 255 || p.size() != 4) return false;
  // Only the unmirrored corner order: others the renderer may take for a rect
  // of its own and convert another way.
  bool upright = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x &&
                 p[0].x < p[2].x && p[0].y < p[2].y;
  constexpr float kFar = 1 << 24;  // beyond this the renderer's own conversion is not ours to mimic
  for (const SDL_FPoint& q : p) upright = upright && std::abs(q.x) < kFar && std::abs(q.y) < kFar;
  if (!upright) return false;
  // The software renderer truncates corners to whole pixels and fills the
  // pixels whose centres lie inside; no centre lies on a whole-pixel edge, so
  // its two triangles cover exactly the pixels between the truncated corners.
  int x0 = int(p[0].x), x1 = int(p[2].x), y0 = int(p[0].y), y1 = int(p[2].y);
  if (x0 == x1 || y0 == y1) return true;
  flushTriangles();
  bool sameColour = colour.r == rectColour_.r && colour.g == rectColour_.g && colour.b == rectColour_.b;
  if (!sameColour) flushRects();
  rectColour_ = colour;
  rects_.push_back({x0, y0, x1 - x0, y1 - y0});
  return true;
}

void ShapeBatch::fill(Look::Shape shape, const Rect& box, const Matrix& m, SDL_Color colour) {
  if (shape == Look::Shape::None || box.width <= 0 || box.height <= 0) return;
  int segments = shape == Look::Shape::Ellipse ? ellipseSegments(box, m) : 4;
  outlineOf(shape, box, m, segments, outer_);
  if (addRect(outer_, colour)) return;
  prepare(colour);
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
  prepare(colour);
  const auto& o = outer_;
  const auto& in = inner_;
  for (size_t i = 0; i < o.size(); ++i) {
    size_t j = (i + 1) % o.size();
    triangle(o[i], o[j], in[j], colour);
    triangle(o[i], in[j], in[i], colour);
  }
}

void ShapeBatch::framed(Look::Shape shape, const Rect& box, double width, const Matrix& m, SDL_Color fill,
                        SDL_Color outline) {
  if (fill.a == 255 && outline.a == 255 && width > 0) {
    // Nothing shows through: the outline's colour over the whole shape, then
    // the fill over all but the band, takes half the triangles of a ring.
    this->fill(shape, grown(box, width / 2), m, outline);
    this->fill(shape, grown(box, -width / 2), m, fill);
    return;
  }
  this->fill(shape, box, m, fill);
  ring(shape, box, width, m, outline);
}

void ShapeBatch::flush() {
  flushTriangles();
  flushRects();
}

void ShapeBatch::flushTriangles() {
  if (vertices_.empty()) return;
  SDL_SetRenderDrawBlendMode(renderer_, blend_);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  vertices_.clear();
}

void ShapeBatch::flushRects() {
  if (rects_.empty()) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, rectColour_.r, rectColour_.g, rectColour_.b, 255);
  SDL_RenderFillRects(renderer_, rects_.data(), static_cast<int>(rects_.size()));
  rects_.clear();
}

}  // namespace vel
