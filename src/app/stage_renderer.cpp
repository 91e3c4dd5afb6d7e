#include "app/stage_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/freed_memory.h"
#include "app/ttf_metrics.h"

namespace vel {
namespace {

// Takes 0xRRGGBB; the casts drop the higher bits. 0xFF8000 at alpha 0.5 becomes 255, 128, 0, 128.
SDL_Color colourOf(Colour c, double alpha) {
  return {Uint8(c >> 16), Uint8(c >> 8), Uint8(c), Uint8(std::lround(std::clamp(alpha, 0.0, 1.0) * 255))};
}

// Pixels per local unit, averaged over both axes.
double scaleOf(const Matrix& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

Rect boxOf(const Look& look) { return Rect::of(look.x, look.y, look.width, look.height); }

}  // namespace

// Null also for a software renderer made for a surface, which has no window; target_ then stays as
// drawInto last set it.
SDL_Window* StageRenderer::softwareWindowOf(SDL_Renderer* renderer) {
  return ShapeBatch::fillingFor(renderer) == ShapeBatch::Filling::PixelRects ? SDL_RenderGetWindow(renderer) : nullptr;
}

void StageRenderer::drawInto(SDL_Surface* target) {
  target_ = target;
  shapes_.drawInto(target);
}

void StageRenderer::render(const Stage& stage, const Matrix& stageToPixels) {
  scratch_.collect(stage);
  render(scratch_, stageToPixels);
}

StageRenderer::~StageRenderer() { dropHeldFrame(); }

void StageRenderer::holdPictures() {
  if (!heldView_) heldView_ = rasterView_;
  settleAsked_ = false;
}

void StageRenderer::advanceSettling(const DrawList& list, const Matrix& view) {
  if (art_.preparing() && preparingFor_ != view) {
    if (!art_.prepared()) return;  // made for a size since left; taken out once done
    art_.discardPrepared();
    preparingFor_.reset();
  }
  if (!preparingFor_) {
    std::vector<PictureCache::Key> keys;
    for (const DrawItem& item : list) {
      if (item.look.art.empty() || !item.look.drawsSomething()) continue;
      auto key = art_.keyFor(item.look.art, boxOf(item.look), view * item.toStage);
      if (key && std::find(keys.begin(), keys.end(), *key) == keys.end()) keys.push_back(*key);
    }
    art_.prepare(std::move(keys));
    preparingFor_ = view;
    return;
  }
  // The textures are made over a few frames, so that no frame makes them all.
  constexpr double kTextureMsPerFrame = 6;
  if (!art_.prepared() || !art_.makeTextures(kTextureMsPerFrame)) return;
  heldView_.reset();
  dropHeldFrame();
  rasteriseFor(view);
  art_.adoptPrepared();
  preparingFor_.reset();
  settleAsked_ = false;
}

void StageRenderer::dropHeldFrame() {
  if (heldFrame_) SDL_DestroyTexture(heldFrame_);
  heldFrame_ = nullptr;
}

void StageRenderer::render(const DrawList& list, const Matrix& stageToPixels) {
  if (settleAsked_) advanceSettling(list, stageToPixels);
  if (heldView_ && renderHeld(list, *heldView_)) return;
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // A resize gives the window a new surface.
  if (window_) drawInto(SDL_GetWindowSurface(window_));
  compose(list, stageToPixels, width, height);
}

bool StageRenderer::renderHeld(const DrawList& list, const Matrix& held) {
  int width = int(std::lround(Stage::kWidth * held.a)), height = int(std::lround(Stage::kHeight * held.d));
  int madeWidth = 0, madeHeight = 0;
  if (heldFrame_ && (SDL_QueryTexture(heldFrame_, nullptr, nullptr, &madeWidth, &madeHeight) != 0 ||
                     madeWidth != width || madeHeight != height)) {
    dropHeldFrame();
  }
  if (!heldFrame_) {
    heldFrame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!heldFrame_) return false;
    SDL_SetTextureBlendMode(heldFrame_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(heldFrame_, SDL_ScaleModeNearest);
  }
  if (SDL_SetRenderTarget(renderer_, heldFrame_) != 0) return false;
  // The frame as it would show at the held size, every picture and text as
  // it was made, then stretched over the window whole: one plain copy.
  // Rows are written through the renderer into it, not into the window.
  SDL_Surface* target = target_;
  drawInto(nullptr);
  std::optional<Matrix> view = heldView_;
  heldView_.reset();
  compose(list, held, width, height);
  heldView_ = view;
  SDL_SetRenderTarget(renderer_, nullptr);
  drawInto(window_ ? SDL_GetWindowSurface(window_) : target);
  SDL_RenderCopy(renderer_, heldFrame_, nullptr, nullptr);
  return true;
}

void StageRenderer::compose(const DrawList& list, const Matrix& stageToPixels, int width, int height) {
  const Matrix& rasterView = heldView_ ? *heldView_ : stageToPixels;
  toRasterView_ = heldView_ ? rasterView * stageToPixels.inverted() : Matrix{};
  rasteriseFor(rasterView);
  const DrawItem* first = lastCovering(list, stageToPixels, width, height);
  SDL_Color bg = colourOf(kBackground, 1);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  // A full-window opaque picture (a room) hides the background: no clear.
  if (!first) SDL_RenderClear(renderer_);
  viewScale_ = scaleOf(stageToPixels);
  for (const DrawItem* item = first ? first : list.begin(); item != list.end(); ++item) draw(*item, stageToPixels);
  clipTo(std::nullopt, stageToPixels);
  shapes_.flush();
  text_.endFrame();
  turnedText_.endFrame();
  art_.endFrame();
}

void StageRenderer::clipTo(const std::optional<Rect>& clip, const Matrix& stageToPixels) {
  if (clip == clip_) return;
  shapes_.flush();
  clip_ = clip;
  shapes_.drawInto(directTarget());
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  Rect r = stageToPixels.mapRect(*clip);
  int left = int(std::lround(r.x)), top = int(std::lround(r.y));
  // An empty rectangle would mean no clip at all to SDL: keep a pixel.
  SDL_Rect pixels{left, top, std::max(1, int(std::lround(r.right())) - left),
                  std::max(1, int(std::lround(r.bottom())) - top)};
  SDL_RenderSetClipRect(renderer_, &pixels);
}

const DrawItem* StageRenderer::lastCovering(const DrawList& list, const Matrix& stageToPixels, int width,
                                            int height) {
  for (const DrawItem* item = list.end(); item != list.begin();) {
    --item;
    const Look& look = item->look;
    // A masked picture shows only inside its mask: it hides nothing outside.
    if (look.art.empty() || !look.drawsSomething() || item->alpha < 1 || item->clip) continue;
    Matrix m = stageToPixels * item->toStage;
    if (art_.coversOpaque(look.art, boxOf(look), m, heldView_ ? toRasterView_ * m : m, width, height)) return item;
  }
  return nullptr;
}

void StageRenderer::rasteriseFor(const Matrix& view) {
  int width = int(std::lround(Stage::kWidth * view.a)), height = int(std::lround(Stage::kHeight * view.d));
  rasterView_ = view;
  if (width == rasterWidth_ && height == rasterHeight_) return;
  rasterWidth_ = width;
  rasterHeight_ = height;
  art_.setRasterSize(width, height);
  // Texts are made at the size they show, which follows the window's too,
  // and so are the font sizes they are made with.
  turnedText_.clear();
  text_.clear();
  fonts_.closeAll();
  returnFreedMemory();
}

void StageRenderer::draw(const DrawItem& item, const Matrix& stageToPixels) {
  clipTo(item.clip, stageToPixels);
  Matrix m = stageToPixels * item.toStage;
  if (item.glow) drawGlow(item, m);
  drawLook(item.look, m, item.alpha);
  if (const auto& text = item.text) {
    drawText(text->text, text->size, text->colour, text->align, Rect::of(0, 0, text->width, text->height), false, m,
             item.alpha);
  }
}

void StageRenderer::drawLook(const Look& look, const Matrix& m, double alpha) {
  if (!look.drawsSomething()) return;
  Rect box = boxOf(look);
  if (look.outline) {
    double scale = scaleOf(m);
    // Never thinner than a pixel, or a scaled-down outline breaks up.
    double width = scale > 0 ? std::max(look.outlineWidth, 1 / scale) : look.outlineWidth;
    SDL_Color outline = colourOf(*look.outline, alpha);
    if (look.fill) {
      shapes_.framed(look.shape, box, width, m, colourOf(*look.fill, alpha), outline);
    } else {
      shapes_.ring(look.shape, box, width, m, outline);
    }
  } else if (look.fill) {
    shapes_.fill(look.shape, box, m, colourOf(*look.fill, alpha));
  }
  if (!look.art.empty()) {
    shapes_.flush();
    if (!art_.draw(look.art, box, m, heldView_ ? toRasterView_ * m : m, alpha)) drawBrokenArt(box, m, alpha);
  }
  if (!look.label.empty()) {
    drawText(look.label, look.labelSize, look.labelColour, TextSpec::Align::Centre, box, true, m, alpha);
  }
}

void StageRenderer::drawBrokenArt(const Rect& box, const Matrix& m, double alpha) {
  double scale = scaleOf(m);
  constexpr double kPixels = 2;
  shapes_.ring(Look::Shape::Rect, box, scale > 0 ? kPixels / scale : 1, m, colourOf(kBrokenArt, alpha));
}

void StageRenderer::drawGlow(const DrawItem& item, const Matrix& m) {
  const Glow& glow = *item.glow;
  double scale = scaleOf(m);
  if (scale <= 0 || glow.blur <= 0 || glow.strength <= 0 || item.glowBox.empty) return;
  // An item with no visible look, such as a bare text field, glows as a rectangle.
  Look::Shape shape = item.look.drawsSomething() ? item.look.shape : Look::Shape::Rect;
  const Rect& box = item.glowBox;
  // A soft halo: a few widening translucent copies, the widest first. The blur
  // is in stage units, whatever the object's own scale.
  constexpr int kLayers = 4;
  // Local units, because m scales the layers again. With blur 8, view scale 2 and object scale 4,
  // reach is 4 and the layers grow by 4, 3, 2 and 1; the widest extends 16 pixels, which is 8
  // stage units.
  double reach = glow.blur * viewScale_ / scale;
  SDL_Color colour = colourOf(glow.colour, std::min(1.0, glow.strength) * item.alpha * 0.25);
  for (int i = kLayers; i >= 1; --i) {
    double grow = reach * i / kLayers;
    Rect layer = Rect::of(box.x - grow, box.y - grow, box.width + 2 * grow, box.height + 2 * grow);
    shapes_.fill(shape, layer, m, colour);
  }
}

void StageRenderer::drawText(const std::string& text, double size, Colour colour, TextSpec::Align align,
                             const Rect& box, bool centreVertically, const Matrix& m, double alpha) {
  double scale = scaleOf(m);
  if (text.empty() || size <= 0 || scale <= 0) return;
  // Rasterise at the size it appears on screen, so stretched text stays sharp
  // (while the window is resized, the size it appeared at, stretched as art is).
  int pixels = fontPixelSize(size, heldView_ ? scaleOf(toRasterView_ * m) : scale);
  const TextImage& image = text_.get(text, pixels, colour, align);
  if (!image.texture) return;
  double unit = size / pixels;  // local units per texture pixel
  Rect area = placeText({image.width * unit, image.height * unit}, box, align, centreVertically);
  double left = area.x, top = area.y, w = area.width, h = area.height;

  std::array<Point, 4> corners{Point{left, top}, Point{left + w, top}, Point{left + w, top + h}, Point{left, top + h}};
  std::array<SDL_FPoint, 4> uv{SDL_FPoint{0, 0}, SDL_FPoint{1, 0}, SDL_FPoint{1, 1}, SDL_FPoint{0, 1}};
  Point first = m.apply(corners[0]);
  // Whole-pixel placement keeps glyph edges crisp.
  double dx = std::round(first.x) - first.x;
  double dy = std::round(first.y) - first.y;
  SDL_Color tint = colourOf(0xFFFFFF, alpha);
  std::array<SDL_Vertex, 4> v;
  for (int i = 0; i < 4; ++i) {
    Point p = m.apply(corners[i]);
    v[i] = {{float(p.x + dx), float(p.y + dy)}, tint, uv[i]};
  }
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  shapes_.flush();
  if (turnedText_.draw(image.texture, v, directTarget())) return;
  SDL_RenderGeometry(renderer_, image.texture, v.data(), 4, kIndices, 6);
}

}  // namespace vel
