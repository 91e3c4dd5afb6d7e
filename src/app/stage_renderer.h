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
      : renderer_(renderer), fonts_(fonts), text_(renderer, fonts), turnedText_(renderer), shapes_(renderer), art_(renderer),
        window_(softwareWindowOf(renderer)) {}
  ~StageRenderer();
  StageRenderer(const StageRenderer&) = delete;
  StageRenderer& operator=(const StageRenderer&) = delete;

  // The surface a software renderer made for a surface draws into (a software
  // renderer of a window draws into the window's, found by itself): shapes
  // are then written straight into it.
  void drawInto(SDL_Surface* target);
  // Clears the target and draws the list through `stageToPixels`; does not present.
  void render(const DrawList& list, const Matrix& stageToPixels);
  // The same for everything the stage shows now.
  void render(const Stage& stage, const Matrix& stageToPixels);
  // While the window's size is still changing: the frame is drawn from the
  // pictures and texts made for the last settled view, stretched, rather than
  // rasterised anew at every step.
  void holdPictures();
  // The size has held: pictures for the view drawn are rasterised on a worker
  // thread while the held frame still shows, and taken into use, the old
  // size's dropped, by the first frame drawn once they are all made.
  void settle() { settleAsked_ = heldView_.has_value(); }
  // Asked to settle and not yet settled: frames are worth drawing until it is.
  bool settling() const { return settleAsked_; }
  // Blocks until the pictures a settle asked for are made.
  void finishSettling() { art_.prepared(true); }

  // Art that cannot be drawn shows as the outline of its box, in this colour.
  static constexpr Colour kBrokenArt = 0x808080;

  std::size_t cachedTexts() const { return text_.size(); }
  std::size_t cachedPictures() const { return art_.cachedPictures(); }
  std::size_t cachedPictureBytes() const { return art_.cachedBytes(); }

 private:
  void draw(const DrawItem& item, const Matrix& stageToPixels);
  // Limits what is drawn from here on to the clip (none: the whole target).
  // Shapes and turned text then go through the renderer, which clips them,
  // rather than straight into the target surface.
  void clipTo(const std::optional<Rect>& clip, const Matrix& stageToPixels);
  SDL_Surface* directTarget() const { return clip_ ? nullptr : target_; }
  void drawLook(const Look& look, const Matrix& toPixels, double alpha);
  void drawGlow(const DrawItem& item, const Matrix& toPixels);
  void drawBrokenArt(const Rect& box, const Matrix& toPixels, double alpha);
  // Draws the list into the current target, `width` x `height` pixels.
  void compose(const DrawList& list, const Matrix& stageToPixels, int width, int height);
  // Draws the list at the held view's size into a texture and stretches it
  // over the window; false if the renderer cannot draw into a texture.
  bool renderHeld(const DrawList& list, const Matrix& held);
  void dropHeldFrame();
  // Starts rasterising for `view` on the worker, or takes its pictures and
  // leaves the hold once it is done.
  void advanceSettling(const DrawList& list, const Matrix& view);
  // The last item whose picture covers the whole target, opaque: nothing
  // before it shows. Null if none does.
  const DrawItem* lastCovering(const DrawList& list, const Matrix& stageToPixels, int width, int height);
  // Pictures and texts are kept for one window size: another drops them all.
  void rasteriseFor(const Matrix& view);
  // Text placed in `box` (local units): across by `align`, down at the top or centred.
  void drawText(const std::string& text, double size, Colour colour, TextSpec::Align align, const Rect& box,
                bool centreVertically, const Matrix& toPixels, double alpha);

  // The window a software renderer draws into, else null.
  static SDL_Window* softwareWindowOf(SDL_Renderer* renderer);

  SDL_Renderer* renderer_;
  FontCache& fonts_;
  TextTextures text_;
  TurnedText turnedText_;
  ShapeBatch shapes_;
  SvgArt art_;
  SDL_Window* window_;
  SDL_Surface* target_ = nullptr;  // see drawInto
  std::optional<Rect> clip_;  // the clip in force, stage units
  DrawList scratch_;  // for render(stage)
  double viewScale_ = 1;  // pixels per stage unit
  std::optional<Matrix> heldView_;
  Matrix rasterView_;  // the view pictures and texts were last made for
  bool settleAsked_ = false;
  std::optional<Matrix> preparingFor_;  // the view the worker's pictures are for
  SDL_Texture* heldFrame_ = nullptr;  // the frame at the held size, see renderHeld
  Matrix toRasterView_;  // from the view drawn to the one art is rasterised for
  int rasterWidth_ = 0, rasterHeight_ = 0;  // the window's pixels pictures and texts are made for
};

}  // namespace vel
