#pragma once

#include <SDL.h>

#include "app/font_cache.h"
#include "app/shape_batch.h"
#include "app/svg_art.h"
#include "app/text_textures.h"
#include "display/stage.h"
#include "display/text_field.h"

namespace vel {

// Draws the display tree: every visible object's look (shape, fill, outline,
// centred label), text fields and glows, through each object's concatenated
// transform and alpha, children over their parent in child order.
class StageRenderer {
 public:
  static constexpr Colour kBackground = 0xFFFFFF;

  StageRenderer(SDL_Renderer* renderer, FontCache& fonts)
      : renderer_(renderer), text_(renderer, fonts), art_(renderer) {}

  // Clears the target and draws the stage through `stageToPixels`; does not present.
  void render(const Stage& stage, const Matrix& stageToPixels);

  std::size_t cachedTexts() const { return text_.size(); }
  std::size_t cachedPictures() const { return art_.cachedPictures(); }

 private:
  void draw(const DisplayObject& object, const Matrix& parentToPixels, double parentAlpha);
  void drawLook(const Look& look, const Matrix& toPixels, double alpha);
  void drawGlow(const DisplayObject& object, const Look& look, const Matrix& toPixels, double alpha);
  void drawTextField(const TextField& field, const Matrix& toPixels, double alpha);
  // Text placed in `box` (local units): across by `align`, down at the top or centred.
  void drawText(const std::string& text, double size, Colour colour, TextSpec::Align align, const Rect& box,
                bool centreVertically, const Matrix& toPixels, double alpha);

  SDL_Renderer* renderer_;
  TextTextures text_;
  ShapeBatch shapes_;
  SvgArt art_;
  double viewScale_ = 1;  // pixels per stage unit
};

}  // namespace vel
