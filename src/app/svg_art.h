#pragma once

#include <SDL.h>

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/picture_cache.h"
#include "app/svg_document.h"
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

  // The picture draw() would use for the file over `box` rasterised for
  // `rasterPixels`; none if it draws nothing.
  std::optional<PictureCache::Key> keyFor(const std::string& file, const Rect& box, const Matrix& rasterPixels) const;
  // Rasterises `keys` on a worker thread (with documents of its own), for a
  // window size about to be drawn, while the frames go on; discards any
  // earlier batch not taken.
  void prepare(std::vector<PictureCache::Key> keys);
  // True once the batch asked for is made; `wait` blocks until it is.
  bool prepared(bool wait = false);
  // True while a batch is asked for and not yet taken.
  bool preparing() const { return preparing_.valid() || batchMade_; }
  // Turns the made batch into textures for about `budgetMs` (one at least),
  // reporting what could not be drawn; true once all are made.
  bool makeTextures(double budgetMs);
  // Keeps the batch's textures (after setRasterSize for their size).
  void adoptPrepared();
  void discardPrepared();
  std::size_t cachedPictures() const { return cache_.size(); }
  std::size_t cachedBytes() const { return cache_.bytes(); }

 private:
  const SvgDocument& document(const std::string& file);
  // The picture as a texture, or none (reported) if it could not be drawn.
  PictureCache::Image textureOf(const std::string& file, const SvgPixels& pixels);
  void report(const std::string& file, const std::string& why);

  SDL_Renderer* renderer_;
  std::map<std::string, std::unique_ptr<SvgDocument>> documents_;
  std::future<std::vector<std::pair<PictureCache::Key, SvgPixels>>> preparing_;
  bool batchMade_ = false;
  std::vector<std::pair<PictureCache::Key, SvgPixels>> made_;  // not yet textures
  std::vector<std::pair<PictureCache::Key, PictureCache::Image>> textures_;  // of the batch, not yet kept
  PictureCache cache_;
  std::set<std::string> broken_;  // files reported as not drawable
};

}  // namespace vel
