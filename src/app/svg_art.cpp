#include "app/svg_art.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/trace.h"

namespace vel {
namespace {

constexpr std::uint64_t kKeepFrames = 300;
constexpr std::uint64_t kSweepEvery = 60;
constexpr int kSizeStep = 4;     // pixels a picture's size is rounded up to
constexpr int kLargest = 4096;   // pixels along either side

int stepUp(double pixels) {
  int n = static_cast<int>(std::ceil(pixels / kSizeStep)) * kSizeStep;
  return std::clamp(n, kSizeStep, kLargest);
}

double length(Point p) { return std::hypot(p.x, p.y); }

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

SvgArt::~SvgArt() {
  for (auto& [key, picture] : pictures_) {
    if (picture.texture) SDL_DestroyTexture(picture.texture);
  }
}

SvgArt::Document* SvgArt::document(const std::string& file) {
  auto found = documents_.find(file);
  if (found != documents_.end()) return found->second.get();
  auto doc = std::make_unique<Document>();
  GError* error = nullptr;
  doc->handle = rsvg_handle_new_from_file(file.c_str(), &error);
  if (!doc->handle) {
    Trace::line("render", "cannot read " + file + ": " + (error ? error->message : "unknown error"));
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
  }
  return documents_.emplace(file, std::move(doc)).first->second.get();
}

SDL_Texture* SvgArt::rasterise(const std::string& file, int width, int height) {
  Document* doc = document(file);
  if (!doc->handle || doc->width <= 0 || doc->height <= 0) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  // Stretched to the box, as every look is: the stage does not keep its aspect.
  cairo_scale(cr, width / doc->width, height / doc->height);
  RsvgRectangle viewport{0, 0, doc->width, doc->height};
  GError* error = nullptr;
  bool drawn = rsvg_handle_render_document(doc->handle, cr, &viewport, &error);
  cairo_destroy(cr);
  SDL_Texture* texture = nullptr;
  if (!drawn) {
    Trace::line("render", "cannot draw " + file + ": " + (error ? error->message : "unknown error"));
    if (error) g_error_free(error);
  } else {
    cairo_surface_flush(surface);
    // Cairo keeps colour premultiplied by alpha; SDL's plain blending wants it
    // straight, and blending that way also lets the object's alpha apply.
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
      for (int x = 0; x < width; ++x) {
        std::uint32_t p = row[x];
        std::uint32_t a = p >> 24;
        if (a == 0 || a == 255) continue;
        auto straight = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
        row[x] = a << 24 | straight(p >> 16 & 0xFF) << 16 | straight(p >> 8 & 0xFF) << 8 | straight(p & 0xFF);
      }
    }
    texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture) {
      SDL_UpdateTexture(texture, nullptr, data, stride);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    } else {
      Trace::line("render", std::string("cannot make a picture texture: ") + SDL_GetError());
    }
  }
  cairo_surface_destroy(surface);
  return texture;
}

void SvgArt::draw(const std::string& file, const Rect& box, const Matrix& m, double alpha) {
  if (box.width <= 0 || box.height <= 0) return;
  std::array<Point, 4> at{m.apply({box.x, box.y}), m.apply({box.right(), box.y}),
                          m.apply({box.right(), box.bottom()}), m.apply({box.x, box.bottom()})};
  double pixelsWide = length({at[1].x - at[0].x, at[1].y - at[0].y});
  double pixelsHigh = length({at[3].x - at[0].x, at[3].y - at[0].y});
  if (pixelsWide < 0.5 || pixelsHigh < 0.5) return;
  Key key{file, stepUp(pixelsWide), stepUp(pixelsHigh)};
  // An upright picture is rasterised at the whole pixels it covers and drawn on
  // them, one texel to a pixel: a stretched or half-pixel-shifted texture would
  // blur its outlines at window sizes that do not divide into the stage's.
  bool upright = std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9 && m.a > 0 && m.d > 0;
  double left = std::round(at[0].x), top = std::round(at[0].y);
  int wide = int(std::round(at[2].x) - left), high = int(std::round(at[2].y) - top);
  if (upright && wide >= 1 && high >= 1 && wide <= kLargest && high <= kLargest) {
    key = Key{file, wide, high};
    at = {Point{left, top}, Point{left + wide, top}, Point{left + wide, top + high}, Point{left, top + high}};
  }
  auto found = pictures_.find(key);
  if (found == pictures_.end()) {
    // A failure is kept too, so it is traced once rather than every frame.
    found = pictures_.emplace(key, Picture{rasterise(file, std::get<1>(key), std::get<2>(key)), 0}).first;
  }
  found->second.lastUsed = frame_;
  SDL_Texture* texture = found->second.texture;
  if (!texture) return;

  std::array<SDL_FPoint, 4> uv{SDL_FPoint{0, 0}, SDL_FPoint{1, 0}, SDL_FPoint{1, 1}, SDL_FPoint{0, 1}};
  SDL_Color tint{255, 255, 255, Uint8(std::lround(std::clamp(alpha, 0.0, 1.0) * 255))};
  std::array<SDL_Vertex, 4> v;
  for (int i = 0; i < 4; ++i) v[i] = {{float(at[i].x), float(at[i].y)}, tint, uv[i]};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, v.data(), 4, kIndices, 6);
}

void SvgArt::endFrame() {
  ++frame_;
  if (frame_ % kSweepEvery != 0) return;
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = pictures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace vel
