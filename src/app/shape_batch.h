#pragma once

#include <SDL.h>

#include <vector>

#include "display/geometry.h"
#include "display/look.h"

namespace vel {

// Triangles of filled shapes in renderer pixels, collected so that consecutive
// shapes reach the renderer in one call. Any transform works, rotation and
// uneven scale included. Opaque shapes are drawn without blending, which SDL's
// software renderer does several times faster; a run of shapes is split where
// that changes, and long runs are split into calls of a few hundred vertices.
// In the software renderer opaque shapes go further: they become plain row
// fills of the very pixels its triangles would cover, one renderer call a run
// of one colour.
class ShapeBatch {
 public:
  struct Corner {
    long long x, y;
  };
  // Pixels of a shape, row by row.
  struct PixelRows {
    long long top = 0;                 // the first row
    std::vector<long long> from, to;  // each row's first and last pixel
  };
  enum class Filling { Triangles, PixelRects };
  explicit ShapeBatch(SDL_Renderer* renderer) : ShapeBatch(renderer, fillingFor(renderer)) {}
  ShapeBatch(SDL_Renderer* renderer, Filling filling) : renderer_(renderer), filling_(filling) {}
  // PixelRects for the software renderer, whose pictures they keep exactly.
  static Filling fillingFor(SDL_Renderer* renderer);

  void fill(Look::Shape shape, const Rect& box, const Matrix& toPixels, SDL_Color colour);
  // A band `width` wide centred on the shape's edge.
  void ring(Look::Shape shape, const Rect& box, double width, const Matrix& toPixels, SDL_Color colour);
  // A filled shape and its outline, a band `width` wide centred on its edge.
  void framed(Look::Shape shape, const Rect& box, double width, const Matrix& toPixels, SDL_Color fill,
              SDL_Color outline);
  void flush();
  // The surface the software renderer draws into, if known (SDL does not
  // tell it): pixel rows are then written straight into it rather than
  // through the renderer, a call a row. Null goes back to the renderer.
  void drawInto(SDL_Surface* target);
  bool empty() const { return vertices_.empty() && rects_.empty(); }

 private:
  // The outline of the shape in box, in pixels, as a closed polygon.
  void outlineOf(Look::Shape shape, const Rect& box, const Matrix& toPixels, int segments,
                        std::vector<SDL_FPoint>& out);
  void triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color colour);
  // Starts a new run of triangles when `colour` needs another blend mode than the one collected.
  void prepare(SDL_Color colour);

  // The pixels the renderer's triangles of the convex `outline` would fill;
  // false if it must be drawn as triangles.
  bool rowsOf(const std::vector<SDL_FPoint>& outline, const Matrix& toPixels, PixelRows& rows);
  // Collects `rows` but for the pixels of `hole`, if any, as rects in
  // `colour`, or with a target writes them.
  void addRows(const PixelRows& rows, SDL_Color colour, const PixelRows* hole);
  void writeRows(const PixelRows& rows, SDL_Color colour, const PixelRows* hole);
  void flushTriangles();
  void flushRects();
  // Cosines and sines of a circle's `segments` steps, kept for the next ellipse.
  const std::vector<Point>& unitCircle(int segments);

  SDL_Renderer* renderer_;
  Filling filling_;
  SDL_Surface* target_ = nullptr;
  SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;  // of the collected vertices
  std::vector<SDL_Vertex> vertices_;
  SDL_Color rectColour_{};
  std::vector<SDL_Rect> rects_;  // all of rectColour_
  std::vector<Point> circle_;
  std::vector<Corner> corners_;  // of the outline, in whole pixels
  PixelRows shapeRows_, holeRows_;
  std::vector<SDL_FPoint> outer_;
  std::vector<SDL_FPoint> inner_;
};

// Segments enough for an ellipse of that size in pixels to look round.
int ellipseSegments(const Rect& box, const Matrix& toPixels);

}  // namespace vel
