#include "app/shape_batch.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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

using Wide = long long;
using Corner = ShapeBatch::Corner;

Wide cross(const Corner& a, const Corner& b) { return a.x * b.y - a.y * b.x; }

Wide floorDiv(Wide a, Wide b) {  // b > 0
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Narrows the rows' pixels [from, to], from row `first` to before `last`, to
// those whose centres the edge p->q (not level) keeps inside (the outline
// running with positive area). A centre exactly on an edge belongs to it only
// on left and top edges, as in the renderer. In doubled units the centre
// (2x+1, 2y+1) is inside when k - 2*dy*x >= 0: the edge's bound on a row is
// k / 2dy rounded down, and k grows by 2dx a row, so the bound is stepped
// down the rows rather than divided out on each.
void limitByEdge(const Corner& p, const Corner& q, Wide first, Wide last, Wide* from, Wide* to) {
  Wide dx = q.x - p.x;
  Wide dy = q.y - p.y;
  Wide k = dx * (2 * first + 1 - 2 * p.y) + dy * (2 * p.x - 1) - (dy < 0 ? 0 : 1);
  Wide divisor = 2 * std::abs(dy);
  Wide bound = floorDiv(k, divisor);
  Wide rest = k - bound * divisor;  // 0 <= rest < divisor
  Wide step = floorDiv(2 * dx, divisor);
  Wide stepRest = 2 * dx - step * divisor;
  for (Wide row = 0; row < last - first; ++row) {
    if (dy > 0) {
      to[row] = std::min(to[row], bound);
    } else {
      from[row] = std::max(from[row], -bound);
    }
    bound += step;
    rest += stepRest;
    if (rest >= divisor) {
      rest -= divisor;
      ++bound;
    }
  }
}

enum class Convexity { Convex, Flat, Other };

// Whether the closed outline (no corner repeated next to itself) is convex; a
// convex one is turned to run with positive area. Truncated to whole pixels, a
// small convex outline may fold over itself, which its triangles still fill
// in part.
Convexity convexity(std::vector<Corner>& corners) {
  std::size_t n = corners.size();
  auto at = [&](std::size_t i) -> const Corner& { return corners[i % n]; };
  Wide area = 0;
  bool flat = true;
  for (std::size_t i = 0; i < n; ++i) {
    area += cross(at(i), at(i + 1));
    // On the line through the first two corners (which differ)?
    flat = flat && cross({at(1).x - at(0).x, at(1).y - at(0).y}, {at(i).x - at(0).x, at(i).y - at(0).y}) == 0;
  }
  if (flat) return Convexity::Flat;
  if (area == 0) return Convexity::Other;
  if (area < 0) std::reverse(corners.begin(), corners.end());
  int upDownChanges = 0;
  Wide lastDy = 0;
  for (std::size_t i = 0; i <= n; ++i) {
    Corner ab{at(i + 1).x - at(i).x, at(i + 1).y - at(i).y};
    Corner bc{at(i + 2).x - at(i + 1).x, at(i + 2).y - at(i + 1).y};
    Wide turn = cross(ab, bc);
    if (turn < 0 || (turn == 0 && ab.x * bc.x + ab.y * bc.y < 0)) return Convexity::Other;
    if (ab.y != 0) {
      if (lastDy != 0 && (ab.y > 0) != (lastDy > 0)) ++upDownChanges;
      lastDy = ab.y;
    }
  }
  // Once round goes down and up once; more
  // is an outline winding round more than once.
  return upDownChanges <= 2 ? Convexity::Convex : Convexity::Other;
}

// The pixels of the row `y` that `hole` (if any) takes out of a shape.
bool holeAt(const ShapeBatch::PixelRows* hole, Wide y, Wide& from, Wide& to) {
  Wide i = hole ? y - hole->top : -1;
  if (i < 0 || i >= Wide(hole->from.size()) || hole->from[i] > hole->to[i]) return false;
  from = hole->from[i];
  to = hole->to[i];
  return true;
}

// Pixels from..to (inclusive) of a row set to `pixel`, two at a store: rows
// of a shape are short, and a plain loop stores one at a time.
void fillPixels(Uint32* row, Wide from, Wide to, Uint32 pixel) {
  Uint32* p = row + from;
  Uint64 two = Uint64(pixel) << 32 | pixel;
  for (Wide n = to + 1 - from; n > 0; n -= 2, p += 2) {
    if (n == 1) {
      *p = pixel;
      break;
    }
    std::memcpy(p, &two, sizeof two);
  }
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

bool ShapeBatch::rowsOf(const std::vector<SDL_FPoint>& p, const Matrix& m, PixelRows& rows) {
  if (filling_ != Filling::PixelRects || p.size() < 3) return false;
  // An ellipse mirrored or turned by quarters the renderer fills in part
  // another way (it takes some of its triangle pairs for rects); it stays
  // triangles. Upright or turned by any other angle, its triangles fill it.
  bool upright = m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;
  double tilt = 1e-3 * (std::abs(m.a) + std::abs(m.b) + std::abs(m.c) + std::abs(m.d));
  bool turned = std::abs(m.a) > tilt && std::abs(m.b) > tilt && std::abs(m.c) > tilt && std::abs(m.d) > tilt;
  if (p.size() > 4 && !upright && !turned) return false;
  // An upright rectangle whose corners do not start at its top left (mirrored
  // or a quarter turned) the renderer takes for a rect of its own and converts
  // another way; leave it that.
  bool levelFirst = p.size() == 4 && p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
  bool uprightFirst = p.size() == 4 && p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
  if ((levelFirst || uprightFirst) && !(levelFirst && p[0].x < p[2].x && p[0].y < p[2].y)) return false;
  constexpr float kFar = 1 << 24;  // beyond this the renderer's own conversion is not ours to mimic
  corners_.clear();
  for (const SDL_FPoint& q : p) {
    if (!(std::abs(q.x) < kFar && std::abs(q.y) < kFar)) return false;
    Corner c{Wide(int(q.x)), Wide(int(q.y))};  // truncated, as the renderer does
    if (corners_.empty() || c.x != corners_.back().x || c.y != corners_.back().y) corners_.push_back(c);
  }
  while (corners_.size() > 1 && corners_.front().x == corners_.back().x && corners_.front().y == corners_.back().y) {
    corners_.pop_back();
  }
  rows.from.clear();
  rows.to.clear();
  // The renderer fills the pixels whose centres lie inside one of the
  // triangles; for a convex outline, those inside the outline.
  switch (convexity(corners_)) {
    case Convexity::Flat:
      return true;  // a line or a point: no pixel
    case Convexity::Other:
      return false;
    case Convexity::Convex:
      break;
  }
  std::size_t n = corners_.size();
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  Wide top = corners_[0].y, bottom = corners_[0].y;
  for (const Corner& q : corners_) {
    top = std::min(top, q.y);
    bottom = std::max(bottom, q.y);
  }
  top = std::max<Wide>(top, 0);
  bottom = std::min<Wide>(bottom, height);  // rows top..bottom-1
  if (top >= bottom) return true;
  rows.top = top;
  rows.from.assign(std::size_t(bottom - top), 0);
  rows.to.assign(std::size_t(bottom - top), width - 1);
  for (std::size_t i = 0; i < n; ++i) {
    const Corner& a = corners_[i];
    const Corner& b = corners_[(i + 1) % n];
    if (a.y == b.y) continue;  // no pixel centre lies on a level edge
    Wide first = std::max(std::min(a.y, b.y), top);
    Wide last = std::min(std::max(a.y, b.y), bottom);
    if (first < last) limitByEdge(a, b, first, last, &rows.from[first - top], &rows.to[first - top]);
  }
  return true;
}

void ShapeBatch::drawInto(SDL_Surface* target) {
  flush();
  target_ = target && target->format->BytesPerPixel == 4 ? target : nullptr;
}

void ShapeBatch::addRows(const PixelRows& rows, SDL_Color colour, const PixelRows* hole) {
  flushTriangles();
  if (target_) {
    writeRows(rows, colour, hole);
    return;
  }
  bool sameColour = colour.r == rectColour_.r && colour.g == rectColour_.g && colour.b == rectColour_.b;
  if (!sameColour) flushRects();
  rectColour_ = colour;
  std::size_t firstOfShape = rects_.size();
  auto add = [&](Wide y, Wide from, Wide to) {
    if (from > to) return;
    if (rects_.size() > firstOfShape) {
      SDL_Rect& last = rects_.back();
      if (last.x == from && last.w == to + 1 - from && last.y + last.h == y) {
        ++last.h;
        return;
      }
    }
    rects_.push_back({int(from), int(y), int(to + 1 - from), 1});
  };
  // Left of the hole (or the whole row), then right of it, so that rows of
  // equal pieces join.
  for (std::size_t i = 0; i < rows.from.size(); ++i) {
    Wide y = rows.top + Wide(i), from = 0, to = 0;
    add(y, rows.from[i], holeAt(hole, y, from, to) ? std::min(rows.to[i], from - 1) : rows.to[i]);
  }
  for (std::size_t i = 0; i < rows.from.size(); ++i) {
    Wide y = rows.top + Wide(i), from = 0, to = 0;
    if (holeAt(hole, y, from, to)) add(y, std::max(rows.from[i], to + 1), rows.to[i]);
  }
}

void ShapeBatch::writeRows(const PixelRows& rows, SDL_Color colour, const PixelRows* hole) {
  // Whatever the renderer still holds lies beneath.
  SDL_RenderFlush(renderer_);
  bool locked = SDL_MUSTLOCK(target_);
  if (locked && SDL_LockSurface(target_) != 0) return;
  Uint32 pixel = SDL_MapRGBA(target_->format, colour.r, colour.g, colour.b, 255);
  auto* line = static_cast<Uint8*>(target_->pixels) + rows.top * target_->pitch;
  for (std::size_t i = 0; i < rows.from.size(); ++i, line += target_->pitch) {
    auto* row = reinterpret_cast<Uint32*>(line);
    Wide y = rows.top + Wide(i), from = 0, to = 0;
    if (holeAt(hole, y, from, to)) {
      fillPixels(row, rows.from[i], std::min(rows.to[i], from - 1), pixel);
      fillPixels(row, std::max(rows.from[i], to + 1), rows.to[i], pixel);
    } else {
      fillPixels(row, rows.from[i], rows.to[i], pixel);
    }
  }
  if (locked) SDL_UnlockSurface(target_);
}

void ShapeBatch::fill(Look::Shape shape, const Rect& box, const Matrix& m, SDL_Color colour) {
  if (shape == Look::Shape::None || box.width <= 0 || box.height <= 0) return;
  int segments = shape == Look::Shape::Ellipse ? ellipseSegments(box, m) : 4;
  outlineOf(shape, box, m, segments, outer_);
  if (colour.a == 255 && rowsOf(outer_, m, shapeRows_)) {
    addRows(shapeRows_, colour, nullptr);
    return;
  }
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
    Rect out = grown(box, width / 2);
    Rect in = grown(box, -width / 2);
    if (shape != Look::Shape::None && out.width > 0 && out.height > 0) {
      outlineOf(shape, out, m, shape == Look::Shape::Ellipse ? ellipseSegments(out, m) : 4, outer_);
      bool inner = in.width > 0 && in.height > 0;
      if (inner) outlineOf(shape, in, m, shape == Look::Shape::Ellipse ? ellipseSegments(in, m) : 4, inner_);
      if (rowsOf(outer_, m, shapeRows_) && (!inner || rowsOf(inner_, m, holeRows_))) {
        // As if the fill were drawn over the outline's colour, each pixel once.
        if (!inner) holeRows_.from.clear();
        addRows(shapeRows_, outline, &holeRows_);
        addRows(holeRows_, fill, nullptr);
        return;
      }
    }
    // Nothing shows through: the outline's colour over the whole shape, then
    // the fill over all but the band, takes half the triangles of a ring.
    this->fill(shape, out, m, outline);
    this->fill(shape, in, m, fill);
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
