/*
 * Opens the face lazily for each pixel size and owns the handles until closeAll(), which leaves
 * pointers from earlier at() calls dangling.
 */
#include "app/font_cache.h"

#include <algorithm>
#include <stdexcept>

namespace vel {

// Opening one size now makes a bad path fail here rather than at the first text drawn.
FontCache::FontCache(std::string path) : path_(std::move(path)) { at(14); }

FontCache::~FontCache() { closeAll(); }

void FontCache::closeAll() {
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  fonts_.clear();
}

TTF_Font* FontCache::at(int pixelSize) {
  pixelSize = std::max(pixelSize, 1);
  auto found = fonts_.find(pixelSize);
  if (found != fonts_.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(path_.c_str(), pixelSize);
  if (!font) throw std::runtime_error("cannot open the font " + path_ + ": " + TTF_GetError());
  fonts_.emplace(pixelSize, font);
  return font;
}

}  // namespace vel
