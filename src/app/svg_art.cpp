#include "app/svg_art.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "runtime/trace.h"

namespace vel {
namespace {

constexpr int kSizeStep = 4;     // pixels a picture's size is rounded up to
constexpr int kLargest = 4096;   // pixels along either side

int stepUp(double pixels) {
  int n = static_cast<int>(std::ceil(pixels / kSizeStep)) * kSizeStep;
  return std::clamp(n, kSizeStep, kLargest);
}

double length(Point p) { return std::hypot(p.x, p.y); }

using Corners = std::array<Point, 4>;

Corners cornersOf(const Rect& box, const Matrix& m) {
  return {m.apply({box.x, box.y}), m.apply({box.right(), box.y}), m.apply({box.right(), box.bottom()}),
          m.apply({box.x, box.bottom()})};
}

// Where a picture lands and the size it is rasterised at.
struct Placement {
  int width = 0, height = 0;
  Corners at;
};

bool isUpright(const Matrix& m) { return std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9 && m.a > 0 && m.d > 0; }

// False when the box covers less than half a pixel either way.
bool place(const Rect& box, const Matrix& m, Placement& out) {
  out.at = cornersOf(box, m);
  double pixelsWide = length({out.at[1].x - out.at[0].x, out.at[1].y - out.at[0].y});
  double pixelsHigh = length({out.at[3].x - out.at[0].x, out.at[3].y - out.at[0].y});
  if (pixelsWide < 0.5 || pixelsHigh < 0.5) return false;
  out.width = stepUp(pixelsWide);
  out.height = stepUp(pixelsHigh);
  // An upright picture is rasterised at the whole pixels it covers and drawn on
  // them, one texel to a pixel: a stretched or half-pixel-shifted texture would
  // blur its outlines at window sizes that do not divide into the stage's.
  bool upright = isUpright(m);
  double left = std::round(out.at[0].x), top = std::round(out.at[0].y);
  int wide = int(std::round(out.at[2].x) - left), high = int(std::round(out.at[2].y) - top);
  if (upright && wide >= 1 && high >= 1 && wide <= kLargest && high <= kLargest) {
    out.width = wide;
    out.height = high;
    out.at = {Point{left, top}, Point{left + wide, top}, Point{left + wide, top + high}, Point{left, top + high}};
  }
  return true;
}

// Cairo keeps colour premultiplied by alpha; SDL's plain blending wants it
// straight, and blending that way also lets the object's alpha apply. True
// if every pixel is opaque.
bool unpremultiply(unsigned char* data, int width, int height, int stride) {
  std::uint32_t allAlpha = 0xFF;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      std::uint32_t p = row[x];
      std::uint32_t a = p >> 24;
      allAlpha &= a;
      if (a == 0 || a == 255) continue;
      auto straight = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
      row[x] = a << 24 | straight(p >> 16 & 0xFF) << 16 | straight(p >> 8 & 0xFF) << 8 | straight(p & 0xFF);
    }
  }
  return allAlpha == 0xFF;
}

}  // namespace

// librsvg is a GObject library: the handle is released with g_object_unref.
struct SvgArt::Document {
  RsvgHandle* handle = nullptr;
  double width = 0;  // the document's own size, in its user units
  double height = 0;
  ~Document() {
    if (handle) g_object_unref(handle);
  }
};

SvgArt::SvgArt(SDL_Renderer* renderer) : renderer_(renderer) {}

SvgArt::~SvgArt() = default;

void SvgArt::report(const std::string& file, const std::string& why) {
  if (!broken_.insert(file).second) return;
  std::string message = "cannot draw " + file + ": " + why + "; drawn as its box";
  Trace::line("render", message);
  // Said even without the trace: a picture missing from the game is a fault to see.
  if (!Trace::enabled()) std::fprintf(stderr, "velloran: %s\n", message.c_str());
}

SvgArt::Document* SvgArt::document(const std::string& file) {
  auto found = documents_.find(file);
  if (found != documents_.end()) return found->second.get();
  auto doc = std::make_unique<Document>();
  GError* error = nullptr;
  doc->handle = rsvg_handle_new_from_file(file.c_str(), &error);
  if (!doc->handle) {
    report(file, error ? error->message : "unknown error");
    if (error) g_error_free(error);
  } else {
    gdouble w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(doc->handle, &w, &h)) {
      // No width and height: the viewBox gives the proportions.
      gboolean hasWidth, hasHeight, hasViewBox;
      RsvgLength lw, lh;
      RsvgRectangle box;
      rsvg_handle_get_intrinsic_dimensions(doc->handle, &hasWidth, &lw, &hasHeight, &lh, &hasViewBox, &box);
      if (hasViewBox) {
        w = box.width;
        h = box.height;
      }
    }
    doc->width = w;
    doc->height = h;
    if (!(w > 0 && h > 0)) report(file, "it has no size");
  }
  return documents_.emplace(file, std::move(doc)).first->second.get();
}

PictureCache::Image SvgArt::rasterise(const std::string& file, int width, int height) {
  Document* doc = document(file);
  if (!doc->handle || !(doc->width > 0 && doc->height > 0)) return {};
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    Trace::line("render", "no memory for a picture of " + file);
    return {};
  }
  cairo_t* cr = cairo_create(surface);
  // Stretched to the box, as every look is: the stage does not keep its aspect.
  cairo_scale(cr, width / doc->width, height / doc->height);
  RsvgRectangle viewport{0, 0, doc->width, doc->height};
  GError* error = nullptr;
  bool drawn = rsvg_handle_render_document(doc->handle, cr, &viewport, &error);
  cairo_destroy(cr);
  PictureCache::Image image;
  if (!drawn) {
    report(file, error ? error->message : "unknown error");
    if (error) g_error_free(error);
  } else {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    image.opaque = unpremultiply(data, width, height, stride);
    image.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (image.texture) {
      SDL_UpdateTexture(image.texture, nullptr, data, stride);
      SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
    } else {
      Trace::line("render", std::string("cannot make a picture texture: ") + SDL_GetError());
    }
  }
  cairo_surface_destroy(surface);
  return image;
}

bool SvgArt::coversOpaque(const std::string& file, const Rect& box, const Matrix& m, const Matrix& raster,
                          int width, int height) {
  Placement placed;
  if (!isUpright(m) || broken_.contains(file) || !place(box, raster, placed)) return false;
  const PictureCache::Image* image = cache_.find(PictureCache::Key{file, placed.width, placed.height});
  if (!image || !image->opaque) return false;
  const Corners at = m == raster ? placed.at : cornersOf(box, m);
  return at[0].x <= 0 && at[0].y <= 0 && at[2].x >= width && at[2].y >= height;
}

bool SvgArt::draw(const std::string& file, const Rect& box, const Matrix& m, const Matrix& raster, double alpha) {
  if (broken_.contains(file)) return false;
  Placement placed;
  if (box.width <= 0 || box.height <= 0 || !place(box, raster, placed)) return true;
  PictureCache::Key key{file, placed.width, placed.height};
  const PictureCache::Image* image = cache_.find(key);
  if (!image) {
    PictureCache::Image made = rasterise(file, placed.width, placed.height);
    if (!made.texture) return !broken_.contains(file);
    image = &cache_.add(key, made);
  }
  SDL_Texture* texture = image->texture;
  // Rasterised for another size: stretched over where the box is now.
  const Corners at = m == raster ? placed.at : cornersOf(box, m);
  auto tint = Uint8(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  // An opaque picture drawn whole covers what is behind it: copied, not blended.
  SDL_SetTextureBlendMode(texture, image->opaque && tint == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (isUpright(m)) {
    // A plain copy: SDL's software renderer blits it, many times faster than
    // it fills two textured triangles. Stretched while the window is being
    // resized, by the nearest texel, which it does several times faster than
    // filtering (texel for pixel, the two are the same).
    SDL_SetTextureAlphaMod(texture, tint);
    SDL_SetTextureScaleMode(texture, m == raster ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_FRect to{float(at[0].x), float(at[0].y), float(at[2].x - at[0].x), float(at[2].y - at[0].y)};
    SDL_RenderCopyF(renderer_, texture, nullptr, &to);
    return true;
  }
  std::array<SDL_FPoint, 4> uv{SDL_FPoint{0, 0}, SDL_FPoint{1, 0}, SDL_FPoint{1, 1}, SDL_FPoint{0, 1}};
  std::array<SDL_Vertex, 4> v;
  for (int i = 0; i < 4; ++i) v[i] = {{float(at[i].x), float(at[i].y)}, SDL_Color{255, 255, 255, tint}, uv[i]};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, v.data(), 4, kIndices, 6);
  return true;
}

}  // namespace vel
