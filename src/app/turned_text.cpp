/*
 * Speeds up turned text by blending a stored picture straight into the target surface. The first
 * draw of a quad only records its key and declines; the second has capture render it to a scratch
 * texture and read the pixels back, and blend copies them in from then on. Whenever draw returns
 * false nothing has been drawn and the caller must do it. Entries are keyed by texture address, so
 * they have to expire before the text cache can destroy that texture.
 */
#include "app/turned_text.h"

#include <algorithm>

#include "app/text_textures.h"

namespace vel {
namespace {

constexpr std::uint64_t kKeepFrames = 60;
// A picture lasts at most 2 * 60 = 120 frames after its last draw, while its texture stays for
// more than 300.
static_assert(2 * kKeepFrames < TextTextures::kKeepFrames, "pictures must go before their textures");
constexpr int kLargest = 1 << 18;  // pixels of a kept picture

constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};

// Targets of 8-bit channels in 32-bit pixels, which the blend below reads and writes.
bool blendable(const SDL_Surface* target) {
  const SDL_PixelFormat* f = target ? target->format : nullptr;
  // A loss of 0 means the channel keeps all 8 bits; a target without alpha has an Amask of 0.
  return f && f->BytesPerPixel == 4 && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0 &&
         (f->Amask == 0 || f->Aloss == 0);
}

// Two neighbouring corners level or upright: the renderer may take the quad
// for a rect and copy it rather than map it pixel by pixel.
bool anyLevelSide(const std::array<float, 8>& xy) {
  for (int i = 0; i < 4; ++i) {
    int j = (i + 1) % 4;
    if (xy[2 * i] == xy[2 * j] || xy[2 * i + 1] == xy[2 * j + 1]) return true;
  }
  return false;
}

}  // namespace

bool TurnedText::draw(SDL_Texture* texture, const std::array<SDL_Vertex, 4>& v, SDL_Surface* target) {
  if (!blendable(target)) return false;
  std::array<float, 8> xy, whole;
  for (int i = 0; i < 4; ++i) {
    xy[2 * i] = v[i].position.x;
    xy[2 * i + 1] = v[i].position.y;
    // The renderer truncates its corners to whole pixels.
    whole[2 * i] = float(int(v[i].position.x));
    whole[2 * i + 1] = float(int(v[i].position.y));
  }
  // Both forms are tested, since a slight turn can vanish in truncation: 10.2 and 10.7 both become
  // 10.
  if (anyLevelSide(xy) || anyLevelSide(whole)) return false;
  int left = int(std::min({whole[0], whole[2], whole[4], whole[6]}));
  int top = int(std::min({whole[1], whole[3], whole[5], whole[7]}));
  int right = int(std::max({whole[0], whole[2], whole[4], whole[6]}));
  int bottom = int(std::max({whole[1], whole[3], whole[5], whole[7]}));
  // The far corners' pixels are included, hence the + 1. The product is taken in 64 bits so that a
  // huge quad cannot overflow it.
  if (Sint64(right - left + 1) * (bottom - top + 1) > kLargest) return false;
  Corners corners;
  for (int i = 0; i < 4; ++i) {
    // Relative to the top left, so text moved by whole pixels finds the same picture.
    corners[2 * i] = int(whole[2 * i]) - left;
    corners[2 * i + 1] = int(whole[2 * i + 1]) - top;
  }
  const SDL_Color& tint = v[0].color;
  // Only the first corner's tint is in the key, and no texture coordinates are: callers must use
  // one tint and the same coordinates for a texture.
  Key key{texture, corners, Uint32(tint.r) << 24 | Uint32(tint.g) << 16 | Uint32(tint.b) << 8 | tint.a};
  auto [found, added] = pictures_.try_emplace(std::move(key));
  Picture& picture = found->second;
  picture.lastUsed = frame_;
  // Drawn once, it may be turning: keep it only when it comes again.
  if (added) return false;
  // Also empty after a failed capture, which is then tried again on the next draw.
  if (picture.pixels.empty()) {
    picture.width = right - left + 1;
    picture.height = bottom - top + 1;
    if (!capture(texture, v, left, top, picture)) return false;
  }
  // Whatever the renderer still holds lies beneath.
  SDL_RenderFlush(renderer_);
  blend(picture, left, top, target);
  return true;
}

bool TurnedText::capture(SDL_Texture* texture, const std::array<SDL_Vertex, 4>& v, int left, int top,
                         Picture& picture) {
  SDL_Texture* scratch = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           picture.width, picture.height);
  if (!scratch) return false;
  // Put back below even when drawing fails, or later draws would land in the scratch texture.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  bool drawn = SDL_SetRenderTarget(renderer_, scratch) == 0;
  if (drawn) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    // Blending onto a fully clear target leaves each colour multiplied by its alpha, the form that
    // blend expects.
    SDL_RenderClear(renderer_);
    // The same whole-pixel corners, moved by whole pixels: the same pixels mapped.
    std::array<SDL_Vertex, 4> moved = v;
    for (SDL_Vertex& corner : moved) {
      corner.position.x = float(int(corner.position.x) - left);
      corner.position.y = float(int(corner.position.y) - top);
    }
    picture.pixels.resize(std::size_t(picture.width) * picture.height);
    drawn = SDL_RenderGeometry(renderer_, texture, moved.data(), 4, kIndices, 6) == 0 &&
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(),
                                 picture.width * 4) == 0;
  }
  SDL_SetRenderTarget(renderer_, previous);
  SDL_DestroyTexture(scratch);
  // Cleared so that a failed picture is never taken for a finished one.
  if (!drawn) picture.pixels.clear();
  return drawn;
}

void TurnedText::blend(const Picture& picture, int left, int top, SDL_Surface* target) {
  const SDL_PixelFormat& f = *target->format;
  bool locked = SDL_MUSTLOCK(target);
  if (locked && SDL_LockSurface(target) != 0) return;
  // Clips to the target: a left of -5 starts at column 5, and a picture wholly outside leaves an
  // empty range.
  int fromX = std::max(0, -left), toX = std::min(picture.width, target->w - left);
  int fromY = std::max(0, -top), toY = std::min(picture.height, target->h - top);
  for (int y = fromY; y < toY; ++y) {
    const Uint32* source = picture.pixels.data() + std::size_t(y) * picture.width;
    // Rows are stepped in bytes by pitch, which can exceed width * 4.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + std::size_t(top + y) * target->pitch);
    for (int x = fromX; x < toX; ++x) {
      Uint32 s = source[x];
      Uint32 a = s >> 24;
      if (a == 0) continue;
      // The renderer's blend of a colour already multiplied by its alpha.
      Uint32& d = row[left + x];
      // White at alpha 128 is stored as 128; over a channel of 100 it gives 128 + 127 * 100 / 255
      // = 177. A stored colour no greater than its alpha keeps the sum within 255, so it cannot
      // spill into the next channel.
      Uint32 keep = 255 - a;
      Uint32 r = ((s >> 16) & 0xFF) + keep * ((d & f.Rmask) >> f.Rshift) / 255;
      Uint32 g = ((s >> 8) & 0xFF) + keep * ((d & f.Gmask) >> f.Gshift) / 255;
      Uint32 b = (s & 0xFF) + keep * ((d & f.Bmask) >> f.Bshift) / 255;
      Uint32 out = r << f.Rshift | g << f.Gshift | b << f.Bshift;
      if (f.Amask) out |= (a + keep * ((d & f.Amask) >> f.Ashift) / 255) << f.Ashift;
      d = out;
    }
  }
  if (locked) SDL_UnlockSurface(target);
}

void TurnedText::endFrame() {
  ++frame_;
  if (frame_ % kKeepFrames != 0) return;
  // The age must exceed 60: a picture last drawn in frame 60 survives the sweep at 120 and goes at
  // 180.
  std::erase_if(pictures_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
}

}  // namespace vel
