#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "app/font_cache.h"
#include "display/look.h"
#include "display/timeline.h"

namespace vel {

struct TextImage {
  SDL_Texture* texture = nullptr;  // null when there is nothing to draw
  int width = 0;                   // pixels
  int height = 0;
};

// Rendered text, kept while it is drawn: a label or field redrawn every frame
// is rasterised once. Text not drawn for a while is let go, so changing text
// (a counter, a timer) does not pile up textures.
class TextTextures {
 public:
  using Align = TextSpec::Align;
  // Drawn frames a text is kept after its last draw.
  static constexpr std::uint64_t kKeepFrames = 300;

  TextTextures(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  // Lines split on '\n', aligned against each other by `align`.
  const TextImage& get(const std::string& text, int pixelSize, Colour colour, Align align);
  // Call once per drawn frame.
  void endFrame();
  // Lets every text go (their sizes are no longer drawn).
  void clear();
  std::size_t size() const { return entries_.size(); }

 private:
  using Key = std::tuple<std::string, int, Colour, Align>;
  using KeyView = std::tuple<std::string_view, int, Colour, Align>;
  struct Entry {
    TextImage image;
    std::uint64_t lastUsed = 0;
  };
  TextImage rasterise(const std::string& text, int pixelSize, Colour colour, Align align);

  SDL_Renderer* renderer_;
  FontCache& fonts_;
  std::map<Key, Entry, std::less<>> entries_;  // looked up by KeyView: no copy per draw
  std::uint64_t frame_ = 0;
};

}  // namespace vel
