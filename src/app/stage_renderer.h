#pragma once

#include <SDL.h>

#include <optional>

#include "app/font_cache.h"
#include "app/shape_batch.h"
#include "app/svg_art.h"
#include "app/text_textures.h"
#include "app/turned_text.h"
#include "display/draw_list.h"
#include "display/stage.h"

namespace vel {

// Draws what the stage shows (a DrawList): each object's look (shape, fill,
// outline, SVG art, centred label), text fields and glows, through the object's
// transform and alpha, in the list's order.
class StageRenderer {
 public:
  static constexpr Colour kBackground = 0xFFFFFF;

  StageRenderer(SDL_Renderer* renderer, FontCache& fonts)
      : renderer_(renderer), text_(renderer, fonts), turnedText_(renderer), shapes_(renderer), art_(renderer),
        window_(softwareWindowOf(renderer)) {}

  // The surface a software renderer made for a surface draws into (a software
  // renderer of a window draws into the window's, found by itself): shapes
  // are then written straight into it.
  void drawInto(SDL_Surface* target);
  // Clears the target and draws the list through `stageToPixels`; does not present.
  void render(const DrawList& list, const Matrix& stageToPixels);
  // The same for everything the stage shows now.
  void render(const Stage& stage, const Matrix& stageToPixels);

  std::size_t cachedTexts() const { return text_.size(); }
  std::size_t cachedPictures() const { return art_.cachedPictures(); }

 private:
  void draw(const DrawItem& item, const Matrix& stageToPixels);
  // Limits what is drawn from here on to the clip (none: the whole target).
  // Shapes and turned text then go through the renderer, which clips them,
  // rather than straight into the target surface.
  void clipTo(const std::optional<Rect>& clip, const Matrix& stageToPixels);
  SDL_Surface* directTarget() const { return clip_ ? nullptr : target_; }
  void drawLook(const Look& look, const Matrix& toPixels, double alpha);
  void drawGlow(const DrawItem& item, const Matrix& toPixels);
  // Text placed in `box` (local units): across by `align`, down at the top or centred.
  void drawText(const std::string& text, double size, Colour colour, TextSpec::Align align, const Rect& box,
                bool centreVertically, const Matrix& toPixels, double alpha);

  // The window a software renderer draws into, else null.
  static SDL_Window* softwareWindowOf(SDL_Renderer* renderer);

  SDL_Renderer* renderer_;
  TextTextures text_;
  TurnedText turnedText_;
  ShapeBatch shapes_;
  SvgArt art_;
  SDL_Window* window_;
  SDL_Surface* target_ = nullptr;  // see drawInto
  std::optional<Rect> clip_;  // the clip in force, stage units
  DrawList scratch_;  // for render(stage)
  double viewScale_ = 1;  // pixels per stage unit
};

}  // namespace vel
