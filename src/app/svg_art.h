#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "display/geometry.h"

namespace vel {

// Draws looks' SVG art. Each file is parsed once; each picture is rasterised at
// the size its box covers in renderer pixels, so art stays sharp at any window
// size, and kept while it is drawn. An upright picture is rasterised at the
// whole pixels it covers and drawn on them, texel for pixel; a turned one at
// sizes rounded up to a few pixels, so a turning animation does not rasterise
// anew every frame.
class SvgArt {
 public:
  explicit SvgArt(SDL_Renderer* renderer);
  ~SvgArt();
  SvgArt(const SvgArt&) = delete;
  SvgArt& operator=(const SvgArt&) = delete;

  // The file stretched over `box` (local units) through `toPixels`.
  void draw(const std::string& file, const Rect& box, const Matrix& toPixels, double alpha);
  // Call once per drawn frame.
  void endFrame();
  std::size_t cachedPictures() const { return pictures_.size(); }

 private:
  struct Document;
  struct Picture {
    SDL_Texture* texture = nullptr;  // null when the file could not be drawn
    std::uint64_t lastUsed = 0;
  };
  using Key = std::tuple<std::string, int, int>;

  Document* document(const std::string& file);
  SDL_Texture* rasterise(const std::string& file, int width, int height);

  SDL_Renderer* renderer_;
  std::map<std::string, std::unique_ptr<Document>> documents_;
  std::map<Key, Picture> pictures_;
  std::uint64_t frame_ = 0;
};

}  // namespace vel
