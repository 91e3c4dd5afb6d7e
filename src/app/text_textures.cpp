/*
 * Turns text into SDL textures and keeps them in a map keyed by text, pixel size, colour and
 * alignment. A lookup that misses rasterises with a font from the font cache; every lookup stamps
 * its entry with the current frame number, which the end-of-frame call advances before it
 * periodically destroys stale entries. The map owns the textures, so a returned reference lasts
 * only until its entry is swept or cleared.
 */
#include "app/text_textures.h"

#include "runtime/trace.h"

namespace vel {
namespace {

constexpr std::uint64_t kSweepEvery = 60;

int wrappedAlign(TextSpec::Align align) {
  switch (align) {
    case TextSpec::Align::Centre:
      return TTF_WRAPPED_ALIGN_CENTER;
    case TextSpec::Align::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case TextSpec::Align::Left:
      break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

TextTextures::~TextTextures() { clear(); }

void TextTextures::clear() {
  for (auto& [key, entry] : entries_) {
    if (entry.image.texture) SDL_DestroyTexture(entry.image.texture);
  }
  entries_.clear();
}

const TextImage& TextTextures::get(const std::string& text, int pixelSize, Colour colour, Align align) {
  auto found = entries_.find(KeyView{text, pixelSize, colour, align});
  if (found == entries_.end()) {
    // A failure is kept too, so it is traced once rather than every frame.
    Key key{text, pixelSize, colour, align};
    found = entries_.emplace(std::move(key), Entry{rasterise(text, pixelSize, colour, align), 0}).first;
  }
  found->second.lastUsed = frame_;
  return found->second.image;
}

TextImage TextTextures::rasterise(const std::string& text, int pixelSize, Colour colour, Align align) {
  if (text.empty()) return {};
  TTF_Font* font = fonts_.at(pixelSize);
  // Alignment is state of the font, not an argument of the render call, so it is set before each
  // one.
  TTF_SetFontWrappedAlign(font, wrappedAlign(align));
  SDL_Color c{Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour), 255};
  // Width 0: break lines only at '\n'.
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), c, 0);
  if (!surface) {
    Trace::line("render", "cannot draw text \"" + text + "\": " + TTF_GetError());
    return {};
  }
  TextImage image{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!image.texture) {
    Trace::line("render", std::string("cannot make a text texture: ") + SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
  return image;
}

void TextTextures::endFrame() {
  ++frame_;
  if (frame_ % kSweepEvery != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Tested only on sweeps: an entry last drawn at frame 10 survives the one at 300 (290 frames
    // old) and goes at 360 (350).
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.image.texture) SDL_DestroyTexture(it->second.image.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace vel
