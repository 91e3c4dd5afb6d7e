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
class ShapeBatch {
 public:
  explicit ShapeBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

  void fill(Look::Shape shape, const Rect& box, const Matrix& toPixels, SDL_Color colour);
  // A band `width` wide centred on the shape's edge.
  void ring(Look::Shape shape, const Rect& box, double width, const Matrix& toPixels, SDL_Color colour);
  // A filled shape and its outline, a band `width` wide centred on its edge.
  void framed(Look::Shape shape, const Rect& box, double width, const Matrix& toPixels, SDL_Color fill,
              SDL_Color outline);
  void flush();
  bool empty() const { return vertices_.empty(); }

 private:
  // The outline of the shape in box, in pixels, as a closed polygon.
  static void outlineOf(Look::Shape shape, const Rect& box, const Matrix& toPixels, int segments,
                        std::vector<SDL_FPoint>& out);
  void triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color colour);
  // Starts a new run when `colour` needs another blend mode than the one collected.
  void prepare(SDL_Color colour);

  SDL_Renderer* renderer_;
  SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;  // of the collected vertices
  std::vector<SDL_Vertex> vertices_;
  std::vector<SDL_FPoint> outer_;
  std::vector<SDL_FPoint> inner_;
};

// Segments enough for an ellipse of that size in pixels to look round.
int ellipseSegments(const Rect& box, const Matrix& toPixels);

}  // namespace vel
