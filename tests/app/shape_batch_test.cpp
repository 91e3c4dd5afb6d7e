// The software renderer's pixel rects must draw exactly the picture its own
// triangles draw: the same shapes through both fillings, compared pixel for pixel.
#include "app/shape_batch.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace vel {
namespace {

// A small target, so many shapes in the cases reach past an edge and clipping is compared along
// with filling.
constexpr int kWidth = 96;
constexpr int kHeight = 64;

// Owns a pixel buffer and the software renderer that draws into it, so a finished picture can be
// compared in memory. The destructor frees both handles, so pass it by reference or pointer, not
// by copy.
class Surface {
 public:
  Surface()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)) {
    // The background differs from the shapes' colours, so a pixel missed or drawn too many changes
    // the comparison.
    SDL_SetRenderDrawColor(renderer_, 250, 240, 230, 255);
    SDL_RenderClear(renderer_);
  }
  ~Surface() {
    // The renderer goes first because it still points at the surface.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SDL_Renderer* renderer() { return renderer_; }
  SDL_Surface* surface() { return surface_; }
  bool samePixels(const Surface& other) const {
    // One memcmp is enough because both surfaces share size and format, and so the same pitch.
    return std::memcmp(surface_->pixels, other.surface_->pixels, std::size_t(surface_->pitch) * kHeight) == 0;
  }

 private:
  // Must stay declared before renderer_: members are initialised in declaration order, and the
  // renderer is created from this surface.
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};
constexpr SDL_Color kBlack{0, 0, 0, 255};
// Partly transparent, so its colour depends on what lies beneath it and a change of drawing order
// shows.
constexpr SDL_Color kSeeThrough{0, 128, 0, 100};

struct Case {
  std::string name;
  std::function<void(ShapeBatch&)> draw;
};

// Places a shape, with rotation in degrees; the defaults leave a plain move.
Matrix moved(double x, double y, double scaleX = 1, double scaleY = 1, double rotation = 0) {
  return Matrix::fromTransform(x, y, scaleX, scaleY, rotation);
}

// The same drawing by triangles, by pixel rects through the renderer and by
// pixel rows written into the target gives the same picture.
bool fillingsAgree(const std::function<void(ShapeBatch&)>& draw) {
  Surface triangles, rects, rows;
  ShapeBatch byTriangles(triangles.renderer(), ShapeBatch::Filling::Triangles);
  ShapeBatch byRects(rects.renderer(), ShapeBatch::Filling::PixelRects);
  ShapeBatch byRows(rows.renderer(), ShapeBatch::Filling::PixelRects);
  byRows.drawInto(rows.surface());
  for (ShapeBatch* batch : {&byTriangles, &byRects, &byRows}) {
    draw(*batch);
    batch->flush();
  }
  // SDL queues render commands, so the surfaces hold the whole picture only after this flush.
  for (Surface* surface : {&triangles, &rects, &rows}) SDL_RenderFlush(surface->renderer());
  // The triangles are the reference; matching both others to them also makes those two equal.
  return triangles.samePixels(rects) && triangles.samePixels(rows);
}

TEST(ShapeBatchTest, PixelRectsDrawWhatTheRenderersTrianglesDraw) {
  using Shape = Look::Shape;
  const Case cases[] = {
      {"rects at fractional places and sizes",
       [](ShapeBatch& b) {
         // At i = 39, f is 5.343 and x is 2 + 89.7 + 5.343 = 97.043, past the 96 pixel width, so
         // the row also runs off the right side.
         for (int i = 0; i < 40; ++i) {
           double f = i * 0.137;
           b.fill(Shape::Rect, Rect::of(2 + i * 2.3 + f, 1 + f * 3, 5.5 + f, 4.25 + f), {}, i % 2 ? kRed : kBlue);
         }
       }},
      {"rects partly off the target on every side, and thinner than a pixel",
       [](ShapeBatch& b) {
         b.fill(Shape::Rect, Rect::of(-7.6, -3.2, 20.3, 12.7), {}, kRed);
         b.fill(Shape::Rect, Rect::of(80.4, 50.6, 40, 40), {}, kBlue);
         // This one spans x 30.2 to 30.8 and holds the pixel centre 30.5; the next spans 40.9 to
         // 41.5 and only touches the centre 41.5 with its edge.
         b.fill(Shape::Rect, Rect::of(30.2, 30.1, 0.6, 20), {}, kRed);
         b.fill(Shape::Rect, Rect::of(40.9, 30.1, 0.6, 20), {}, kRed);
       }},
      {"ellipses of many sizes at fractional places, some partly off the target",
       [](ShapeBatch& b) {
         for (int i = 0; i < 60; ++i) {
           double f = i * 0.173;
           Rect box = Rect::of(-6 + (i % 12) * 9.1 + f, -5 + (i / 12) * 15.3 + f, 1.5 + i * 0.7, 2.2 + (i % 9) * 2.9);
           b.fill(Shape::Ellipse, box, {}, i % 2 ? kRed : kBlue);
         }
       }},
      {"turned rects and ellipses",
       [](ShapeBatch& b) {
         for (int i = 0; i < 24; ++i) {
           // The extra 0.3 keeps each angle off the multiples of 90, so no shape here is upright.
           Matrix m = moved(8 + (i % 8) * 11.4, 10 + (i / 8) * 20.2, 1 + i * 0.05, 1, i * 15.0 + 0.3);
           b.fill(i % 3 ? Shape::Rect : Shape::Ellipse, Rect::of(-4.6, -3.1, 9.2, 6.2), m, i % 2 ? kRed : kBlue);
         }
       }},
      {"framed shapes of many sizes, bands and turns",
       [](ShapeBatch& b) {
         for (int i = 0; i < 48; ++i) {
           double f = i * 0.191;
           Matrix m = moved(4 + (i % 8) * 12.3 + f, 5 + (i / 8) * 11.1, 1, 1, i % 4 ? 0 : i * 7.5);
           Rect box = Rect::of(-2.1 * f, -1.7 * f, 1 + i * 0.4, 1.5 + (i % 7) * 1.9);
           // Bands run from 0.6 to 3.4. At i = 0 two bands of 0.6 are together wider than the box,
           // which is 1 unit wide.
           b.framed(i % 2 ? Shape::Ellipse : Shape::Rect, box, 0.6 + (i % 5) * 0.7, m, i % 3 ? kRed : kBlue, kBlack);
         }
       }},
      {"mirrored and stretched transforms",
       [](ShapeBatch& b) {
         // A negative scale extends the box to the left of its origin: 10.3 * 1.5 = 15.45, so it
         // covers x 45.05 to 60.5.
         b.fill(Shape::Rect, Rect::of(0, 0, 10.3, 7.7), moved(60.5, 10.25, -1.5, 1), kRed);
         b.fill(Shape::Rect, Rect::of(0, 0, 10.3, 7.7), moved(20.5, 60.75, 2.2, -3.1), kBlue);
         // After a quarter turn the edges still fall on halves, which are pixel centres, so this
         // checks how ties are settled.
         b.fill(Shape::Rect, Rect::of(0, 0, 10, 8), moved(70.5, 30.5, 1, 1, 90), kRed);
       }},
      {"framed, outlined, turned and see-through shapes between the rects keep their order",
       [](ShapeBatch& b) {
         b.framed(Shape::Rect, Rect::of(3.5, 3.5, 30.2, 20.7), 1.3, {}, kBlue, kRed);
         b.fill(Shape::Rect, Rect::of(10.1, 10.1, 30, 20), {}, kSeeThrough);
         b.fill(Shape::Rect, Rect::of(0, 0, 20, 12), moved(50.3, 20.2, 1, 1, 30), kBlue);
         b.framed(Shape::Ellipse, Rect::of(40.2, 30.6, 30, 22), 1, {}, kRed, kBlue);
         b.ring(Shape::Rect, Rect::of(60.5, 5.5, 25, 15), 2, {}, kRed);
         b.fill(Shape::Rect, Rect::of(62.3, 8.8, 10, 20), {}, kBlue);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(fillingsAgree(c.draw));
  }
}

// Outlines of any turn, mirror, slant and size, down to slivers that whole
// pixels fold over themselves; each drawn alone, so that no later shape hides
// a stray pixel.
TEST(ShapeBatchTest, PixelRectsDrawWhatTheTrianglesDrawForShapesOfAnyTransform) {
  using Shape = Look::Shape;
  // The fixed seed repeats the same shapes for a given compiler and library, so a failure can be
  // reproduced.
  std::mt19937 random(16);
  auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
  int differing = 0;
  for (int i = 0; i < 3000; ++i) {
    // At size 0.1 a scale of 0.3 makes a 0.5 unit side only 0.015 pixels long.
    double size = i % 4 == 0 ? 4 : i % 4 == 1 ? 0.1 : 1;
    double turn = i % 5 == 0 ? 0 : i % 5 == 1 ? 90 * std::floor(uniform(0, 4)) : uniform(0, 360);
    Matrix m = moved(uniform(10, 80), uniform(10, 50), size * uniform(0.3, 2.3) * (uniform(0, 1) < 0.2 ? -1 : 1),
                     size * uniform(0.3, 2.3) * (uniform(0, 1) < 0.2 ? -1 : 1), turn);
    // Turning inside the unequal scales of m shears the shape, which one move, scale and turn
    // cannot do.
    if (i % 7 == 0) m = m * moved(0, 0, 1, uniform(0.2, 1.2), uniform(0, 90));  // slanted
    Rect box = Rect::of(-uniform(0, 20), -uniform(0, 15), uniform(0.5, 30), uniform(0.5, 25));
    double band = uniform(0.5, 3.5);
    Shape shape = i % 2 ? Shape::Ellipse : Shape::Rect;
    bool framed = i % 3 != 0;
    // Counts disagreements rather than stopping at the first, so a failure tells how widespread it
    // is.
    differing += !fillingsAgree([&](ShapeBatch& b) {
      if (framed) {
        b.framed(shape, box, band, m, kRed, kBlue);
      } else {
        b.fill(shape, box, m, kRed);
      }
    });
  }
  EXPECT_EQ(differing, 0);
}

// The tests above name their filling themselves; this one checks which filling is chosen for a
// software renderer.
TEST(ShapeBatchTest, TheSoftwareRendererGetsPixelRects) {
  Surface target;
  EXPECT_EQ(ShapeBatch::fillingFor(target.renderer()), ShapeBatch::Filling::PixelRects);
}

}  // namespace
}  // namespace vel
