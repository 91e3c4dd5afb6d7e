#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>

namespace vel {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// One TrueType face opened at each whole pixel size asked for. Needs TTF_Init.
class FontCache {
 public:
  // Throws std::runtime_error when the font cannot be opened.
  explicit FontCache(std::string path = kDefaultFontPath);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Sizes below 1 are raised to 1; the result is never null.
  TTF_Font* at(int pixelSize);
  // Closes every size (each holds its glyphs); the next at() opens its size again.
  void closeAll();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::map<int, TTF_Font*> fonts_;
};

}  // namespace vel
