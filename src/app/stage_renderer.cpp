#include "app/stage_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/ttf_metrics.h"

namespace vel {
namespace {

SDL_Color colourOf(Colour c, double alpha) {
  return {Uint8(c >> 16), Uint8(c >> 8), Uint8(c), Uint8(std::lround(std::clamp(alpha, 0.0, 1.0) * 255))};
}

// Pixels per local unit, averaged over both axes.
double scaleOf(const Matrix& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

Rect boxOf(const Look& look) { return Rect::of(look.x, look.y, look.width, look.height); }

}  // namespace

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

void StageRenderer::render(const DrawList& list, const Matrix& stageToPixels) {
  SDL_Color bg = colourOf(kBackground, 1);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(renderer_);
  // A resize gives the window a new surface.
  if (window_) drawInto(SDL_GetWindowSurface(window_));
  viewScale_ = scaleOf(stageToPixels);
  for (const DrawItem& item : list) draw(item, stageToPixels);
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
    art_.draw(look.art, box, m, alpha);
  }
  if (!look.label.empty()) {
    drawText(look.label, look.labelSize, look.labelColour, TextSpec::Align::Centre, box, true, m, alpha);
  }
}

void StageRenderer::drawGlow(const DrawItem& item, const Matrix& m) {
  const Glow& glow = *item.glow;
  double scale = scaleOf(m);
  if (scale <= 0 || glow.blur <= 0 || glow.strength <= 0 || item.glowBox.empty) return;
  Look::Shape shape = item.look.drawsSomething() ? item.look.shape : Look::Shape::Rect;
  const Rect& box = item.glowBox;
  // A soft halo: a few widening translucent copies, the widest first. The blur
  // is in stage units, whatever the object's own scale.
  constexpr int kLayers = 4;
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
  // Rasterise at the size it appears on screen, so stretched text stays sharp.
  int pixels = fontPixelSize(size, scale);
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
