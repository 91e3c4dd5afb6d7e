#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace vel {

// Turned text in SDL's software renderer: the renderer maps each of its
// pixels back into the text's texture, slowly. A turned text drawn the same
// way again is kept as the picture its triangles leave on a clear target and
// blended into the target surface from there, as the renderer blends them,
// so that the picture stays the same to the pixel.
class TurnedText {
 public:
  explicit TurnedText(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Draws the quad `v` (corners in order round it) of a text's `texture`
  // into `target`; false if it is not kept (yet), and the caller draws it
  // through the renderer. A picture is let go well before its texture is
  // (TextTextures), so a texture made later at the same address never finds
  // another's picture.
  bool draw(SDL_Texture* texture, const std::array<SDL_Vertex, 4>& v, SDL_Surface* target);
  // Call once per drawn frame.
  void endFrame();
  // Lets every picture go; with TextTextures::clear, so no picture outlives its texture.
  void clear() { pictures_.clear(); }
  std::size_t size() const { return pictures_.size(); }

 private:
  using Corners = std::array<int, 8>;  // whole pixels, as the renderer takes them, from the picture's corner
  using Key = std::tuple<SDL_Texture*, Corners, std::uint32_t>;  // the text, its corners, its tint
  struct Picture {
    int width = 0, height = 0;
    std::vector<Uint32> pixels;  // ARGB, colours multiplied by their alpha; empty until drawn twice
    std::uint64_t lastUsed = 0;
  };
  bool capture(SDL_Texture* texture, const std::array<SDL_Vertex, 4>& v, int left, int top, Picture& picture);
  static void blend(const Picture& picture, int x, int y, SDL_Surface* target);

  SDL_Renderer* renderer_;
  std::map<Key, Picture> pictures_;
  std::uint64_t frame_ = 0;
};

}  // namespace vel
