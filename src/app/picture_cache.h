#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace vel {

// Rasterised pictures for one window size, within a budget of bytes: a few
// screens' worth at that size. When a new picture would pass the budget the
// least recently drawn go first (never one drawn in the current frame); a
// picture not drawn for a while goes too; another size drops every picture at
// once, as none of them will be drawn again. The memory a large drop frees
// is handed back to the system rather than kept by the allocator.
class PictureCache {
 public:
  // The file and the picture's size in pixels.
  using Key = std::tuple<std::string, int, int>;
  struct Image {
    SDL_Texture* texture = nullptr;
    bool opaque = false;  // every pixel: copied rather than blended when drawn whole
  };
  // Screens' worth of pictures kept at the current size.
  static constexpr std::size_t kScreens = 4;
  // Drawn frames a picture is kept after its last draw.
  static constexpr std::uint64_t kKeepFrames = 300;

  PictureCache() = default;
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The window's size in pixels the pictures are made for; a new one drops them all.
  void setSize(int pixelWidth, int pixelHeight);
  // The picture, marked as drawn this frame; null if not kept.
  const Image* find(const Key& key);
  // Keeps `image` (its texture owned from now on), making room for it first.
  const Image& add(const Key& key, Image image);
  // Call once per drawn frame.
  void endFrame();
  void clear();

  std::size_t size() const { return pictures_.size(); }
  std::size_t bytes() const { return bytes_; }
  std::size_t budget() const { return budget_; }

 private:
  struct Picture {
    Image image;
    std::size_t bytes = 0;
    std::uint64_t lastUsed = 0;
  };
  using Pictures = std::map<Key, Picture>;
  Pictures::iterator drop(Pictures::iterator it);
  // Drops the least recently drawn until `incoming` more bytes fit.
  void makeRoom(std::size_t incoming);
  // Gives freed memory back once enough has been dropped.
  void trimAfterDrops();

  Pictures pictures_;
  std::size_t bytes_ = 0;
  std::size_t budget_ = 0;
  std::size_t droppedSinceTrim_ = 0;
  int width_ = 0, height_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace vel
