#pragma once

#include <SDL.h>

#include <vector>

#include "display/geometry.h"
#include "display/look.h"

namespace vel {

// Triangles of filled shapes in renderer pixels, collected so that consecutive
// shapes reach the renderer in one call. Any transform works, rotation and
// uneven scale included.
class ShapeBatch {
 public:
  void fill(Look::Shape shape, const Rect& box, const Matrix& toPixels, SDL_Color colour);
  // A band `width` wide centred on the shape's edge.
  void ring(Look::Shape shape, const Rect& box, double width, const Matrix& toPixels, SDL_Color colour);
  void flush(SDL_Renderer* renderer);
  bool empty() const { return vertices_.empty(); }

 private:
  // The outline of the shape in box, in pixels, as a closed polygon.
  static void outlineOf(Look::Shape shape, const Rect& box, const Matrix& toPixels, int segments,
                        std::vector<SDL_FPoint>& out);
  void triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color colour);

  std::vector<SDL_Vertex> vertices_;
  std::vector<SDL_FPoint> outer_;
  std::vector<SDL_FPoint> inner_;
};

// Segments enough for an ellipse of that size in pixels to look round.
int ellipseSegments(const Rect& box, const Matrix& toPixels);

}  // namespace vel
