/*
 * Keeps textures in a map, with bytes_ as their estimated total at four bytes a pixel. Evictions
 * pass through drop(), which keeps bytes_ and droppedSinceTrim_ in step, and trimAfterDrops() runs
 * once after each batch. frame_ is the clock: find() and add() stamp pictures with it, endFrame()
 * advances it. Until setSize() is called the budget is 0, so adding a picture evicts those not
 * drawn this frame.
 */
#include "app/picture_cache.h"

#include <algorithm>

#include "app/freed_memory.h"

namespace vel {
namespace {

// The full scan runs every 60 frames, so an undrawn picture goes when 301 to 360 frames old.
constexpr std::uint64_t kSweepEvery = 60;
// Less is not worth a trim; more stays as the allocator's free space otherwise.
constexpr std::size_t kTrimBytes = 4u << 20;

std::size_t bytesOf(const PictureCache::Key& key) {
  return std::size_t(std::get<1>(key)) * std::size_t(std::get<2>(key)) * 4;
}

}  // namespace

PictureCache::~PictureCache() {
  for (auto& [key, picture] : pictures_) SDL_DestroyTexture(picture.image.texture);
}

void PictureCache::setSize(int pixelWidth, int pixelHeight) {
  if (pixelWidth == width_ && pixelHeight == height_) return;
  width_ = pixelWidth;
  height_ = pixelHeight;
  // For 1280 by 720 this is 4 * 1280 * 720 * 4 = 14,745,600 bytes; max() keeps a negative size
  // from wrapping to a huge one.
  budget_ = kScreens * std::size_t(std::max(pixelWidth, 1)) * std::size_t(std::max(pixelHeight, 1)) * 4;
  clear();
}

const PictureCache::Image* PictureCache::find(const Key& key) {
  auto found = pictures_.find(key);
  if (found == pictures_.end()) return nullptr;
  found->second.lastUsed = frame_;
  return &found->second.image;
}

const PictureCache::Image& PictureCache::add(const Key& key, Image image) {
  auto found = pictures_.find(key);
  if (found != pictures_.end()) {
    // The cache owns the passed texture either way: a duplicate is destroyed, so callers must draw
    // with the returned image.
    SDL_DestroyTexture(image.texture);
    found->second.lastUsed = frame_;
    return found->second.image;
  }
  std::size_t bytes = bytesOf(key);
  makeRoom(bytes);
  bytes_ += bytes;
  return pictures_.emplace(key, Picture{image, bytes, frame_}).first->second.image;
}

void PictureCache::makeRoom(std::size_t incoming) {
  while (bytes_ + incoming > budget_) {
    auto oldest = pictures_.end();
    for (auto it = pictures_.begin(); it != pictures_.end(); ++it) {
      if (it->second.lastUsed < frame_ && (oldest == pictures_.end() || it->second.lastUsed < oldest->second.lastUsed)) {
        oldest = it;
      }
    }
    // What this frame draws stays, even past the budget.
    if (oldest == pictures_.end()) break;
    drop(oldest);
  }
  trimAfterDrops();
}

PictureCache::Pictures::iterator PictureCache::drop(Pictures::iterator it) {
  SDL_DestroyTexture(it->second.image.texture);
  bytes_ -= it->second.bytes;
  droppedSinceTrim_ += it->second.bytes;
  // Erasing from a std::map leaves references to other entries valid, so pictures already handed
  // out this frame survive makeRoom().
  return pictures_.erase(it);
}

void PictureCache::endFrame() {
  ++frame_;
  if (frame_ % kSweepEvery != 0) return;
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    it = frame_ - it->second.lastUsed > kKeepFrames ? drop(it) : std::next(it);
  }
  trimAfterDrops();
}

void PictureCache::clear() {
  for (auto it = pictures_.begin(); it != pictures_.end();) it = drop(it);
  trimAfterDrops();
}

void PictureCache::trimAfterDrops() {
  if (droppedSinceTrim_ < kTrimBytes) return;
  droppedSinceTrim_ = 0;
  returnFreedMemory();
}

}  // namespace vel
