// The software renderer's pixel rects must draw exactly the picture its own
// triangles draw: the same shapes through both fillings, compared pixel for pixel.
#include "app/shape_batch.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace vel {
namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 64;

class Surface {
 public:
  Surface()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)) {
    SDL_SetRenderDrawColor(renderer_, 250, 240, 230, 255);
    SDL_RenderClear(renderer_);
  }
  ~Surface() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SDL_Renderer* renderer() { return renderer_; }
  bool samePixels(const Surface& other) const {
    return std::memcmp(surface_->pixels, other.surface_->pixels, std::size_t(surface_->pitch) * kHeight) == 0;
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};
constexpr SDL_Color kBlack{0, 0, 0, 255};
constexpr SDL_Color kSeeThrough{0, 128, 0, 100};

struct Case {
  std::string name;
  std::function<void(ShapeBatch&)> draw;
};

Matrix moved(double x, double y, double scaleX = 1, double scaleY = 1, double rotation = 0) {
  return Matrix::fromTransform(x, y, scaleX, scaleY, rotation);
}

TEST(ShapeBatchTest, PixelRectsDrawWhatTheRenderersTrianglesDraw) {
  using Shape = Look::Shape;
  const Case cases[] = {
      {"rects at fractional places and sizes",
       [](ShapeBatch& b) {
         for (int i = 0; i < 40; ++i) {
           double f = i * 0.137;
           b.fill(Shape::Rect, Rect::of(2 + i * 2.3 + f, 1 + f * 3, 5.5 + f, 4.25 + f), {}, i % 2 ? kRed : kBlue);
         }
       }},
      {"rects partly off the target on every side, and thinner than a pixel",
       [](ShapeBatch& b) {
         b.fill(Shape::Rect, Rect::of(-7.6, -3.2, 20.3, 12.7), {}, kRed);
         b.fill(Shape::Rect, Rect::of(80.4, 50.6, 40, 40), {}, kBlue);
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
           b.framed(i % 2 ? Shape::Ellipse : Shape::Rect, box, 0.6 + (i % 5) * 0.7, m, i % 3 ? kRed : kBlue, kBlack);
         }
       }},
      {"mirrored and stretched transforms",
       [](ShapeBatch& b) {
         b.fill(Shape::Rect, Rect::of(0, 0, 10.3, 7.7), moved(60.5, 10.25, -1.5, 1), kRed);
         b.fill(Shape::Rect, Rect::of(0, 0, 10.3, 7.7), moved(20.5, 60.75, 2.2, -3.1), kBlue);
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
    Surface triangles, rects;
    ShapeBatch byTriangles(triangles.renderer(), ShapeBatch::Filling::Triangles);
    ShapeBatch byRects(rects.renderer(), ShapeBatch::Filling::PixelRects);
    c.draw(byTriangles);
    c.draw(byRects);
    byTriangles.flush();
    byRects.flush();
    SDL_RenderFlush(triangles.renderer());
    SDL_RenderFlush(rects.renderer());
    EXPECT_TRUE(triangles.samePixels(rects));
  }
}

TEST(ShapeBatchTest, TheSoftwareRendererGetsPixelRects) {
  Surface target;
  EXPECT_EQ(ShapeBatch::fillingFor(target.renderer()), ShapeBatch::Filling::PixelRects);
}

}  // namespace
}  // namespace vel
