#include "app/svg_art.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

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

}  // namespace

SvgArt::SvgArt(SDL_Renderer* renderer) : renderer_(renderer) {}

SvgArt::~SvgArt() { discardPrepared(); }

void SvgArt::report(const std::string& file, const std::string& why) {
  if (!broken_.insert(file).second) return;
  std::string message = "cannot draw " + file + ": " + why + "; drawn as its box";
  Trace::line("render", message);
  // Said even without the trace: a picture missing from the game is a fault to see.
  if (!Trace::enabled()) std::fprintf(stderr, "velloran: %s\n", message.c_str());
}

const SvgDocument& SvgArt::document(const std::string& file) {
  auto found = documents_.find(file);
  if (found == documents_.end()) found = documents_.emplace(file, std::make_unique<SvgDocument>(file)).first;
  return *found->second;
}

PictureCache::Image SvgArt::textureOf(const std::string& file, const SvgPixels& pixels) {
  if (!pixels.data) {
    report(file, pixels.error);
    return {};
  }
  PictureCache::Image image;
  image.opaque = pixels.opaque;
  image.texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
  if (!image.texture) {
    Trace::line("render", std::string("cannot make a picture texture: ") + SDL_GetError());
    return {};
  }
  SDL_UpdateTexture(image.texture, nullptr, pixels.data, pixels.stride);
  SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
  return image;
}

std::optional<PictureCache::Key> SvgArt::keyFor(const std::string& file, const Rect& box, const Matrix& raster) const {
  Placement placed;
  if (broken_.contains(file) || box.width <= 0 || box.height <= 0 || !place(box, raster, placed)) return std::nullopt;
  return PictureCache::Key{file, placed.width, placed.height};
}

void SvgArt::prepare(std::vector<PictureCache::Key> keys) {
  discardPrepared();
  preparing_ = std::async(std::launch::async, [keys = std::move(keys)] {
    // Documents of its own: a librsvg handle is used by one thread at a time.
    std::map<std::string, std::unique_ptr<SvgDocument>> documents;
    std::vector<std::pair<PictureCache::Key, SvgPixels>> made;
    for (const PictureCache::Key& key : keys) {
      auto& doc = documents[std::get<0>(key)];
      if (!doc) doc = std::make_unique<SvgDocument>(std::get<0>(key));
      made.emplace_back(key, doc->rasterise(std::get<1>(key), std::get<2>(key)));
    }
    return made;
  });
}

bool SvgArt::prepared(bool wait) {
  if (preparing_.valid() && (wait || preparing_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
    made_ = preparing_.get();
    batchMade_ = true;
  }
  return batchMade_;
}

bool SvgArt::makeTextures(double budgetMs) {
  const Uint64 start = SDL_GetPerformanceCounter();
  const double ticksPerMs = double(SDL_GetPerformanceFrequency()) / 1000;
  while (!made_.empty() && double(SDL_GetPerformanceCounter() - start) / ticksPerMs < budgetMs) {
    auto& [key, pixels] = made_.back();
    PictureCache::Image image = textureOf(std::get<0>(key), pixels);
    if (image.texture) textures_.emplace_back(key, image);
    made_.pop_back();
  }
  return made_.empty();
}

void SvgArt::adoptPrepared() {
  makeTextures(std::numeric_limits<double>::infinity());
  for (const auto& [key, image] : textures_) cache_.add(key, image);
  textures_.clear();
  batchMade_ = false;
}

void SvgArt::discardPrepared() {
  if (preparing_.valid()) preparing_.get();
  made_.clear();
  for (const auto& [key, image] : textures_) SDL_DestroyTexture(image.texture);
  textures_.clear();
  batchMade_ = false;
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
    PictureCache::Image made = textureOf(file, document(file).rasterise(placed.width, placed.height));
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
