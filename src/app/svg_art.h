#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/picture_cache.h"
#include "display/geometry.h"

namespace vel {

// Draws looks' SVG art. Each file is parsed once; each picture is rasterised at
// the size its box covers in renderer pixels, so art stays sharp at any window
// size, and kept in a cache bounded to the window's size (PictureCache). An
// upright picture is rasterised at the whole pixels it covers and drawn on
// them, texel for pixel; a turned one at sizes rounded up to a few pixels, so
// a turning animation does not rasterise anew every frame. A file that cannot
// be read or drawn is reported once, with its name, and not drawn.
class SvgArt {
 public:
  explicit SvgArt(SDL_Renderer* renderer);
  ~SvgArt();
  SvgArt(const SvgArt&) = delete;
  SvgArt& operator=(const SvgArt&) = delete;

  // The window's size in pixels pictures are rasterised for.
  void setRasterSize(int pixelWidth, int pixelHeight) { cache_.setSize(pixelWidth, pixelHeight); }
  // The file stretched over `box` (local units) through `toPixels`, its
  // picture rasterised for `rasterPixels`: the same matrix once the window's
  // size has settled, the last settled size's while it is being dragged, so
  // that a kept picture is stretched rather than rasterised anew. False if
  // the file cannot be drawn.
  bool draw(const std::string& file, const Rect& box, const Matrix& toPixels, const Matrix& rasterPixels,
            double alpha);
  // Whether draw() with these arguments and full alpha covers the whole of a
  // target `width` x `height` pixels with a kept opaque picture.
  bool coversOpaque(const std::string& file, const Rect& box, const Matrix& toPixels, const Matrix& rasterPixels,
                    int width, int height);
  // Call once per drawn frame.
  void endFrame() { cache_.endFrame(); }
  std::size_t cachedPictures() const { return cache_.size(); }
  std::size_t cachedBytes() const { return cache_.bytes(); }

 private:
  struct Document;

  Document* document(const std::string& file);
  // The picture, or no texture if it cannot be drawn.
  PictureCache::Image rasterise(const std::string& file, int width, int height);
  void report(const std::string& file, const std::string& why);

  SDL_Renderer* renderer_;
  std::map<std::string, std::unique_ptr<Document>> documents_;
  PictureCache cache_;
  std::set<std::string> broken_;  // files reported as not drawable
};

}  // namespace vel
