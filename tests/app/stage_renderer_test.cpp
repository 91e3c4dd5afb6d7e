// Draws small scenes with the software renderer into a surface and reads back
// pixels at points whose colour follows from the transforms.
#include "app/stage_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/font_cache.h"
#include "app/stage_view.h"
#include "display/clip.h"
#include "display/container.h"
#include "display/text_field.h"
#include "runtime/trace.h"

namespace vel {
namespace {

constexpr Colour kRed = 0xFF0000;
constexpr Colour kBlue = 0x0000FF;
constexpr Colour kBlack = 0x000000;
// A probe expecting kWhite means that nothing was drawn there.
constexpr Colour kWhite = StageRenderer::kBackground;

// The position goes into the look, not the object's own x and y, so a scene can still move and
// turn the object about its origin. For example, rect(0, -10, 100, 20) turns about the middle of
// its left edge.
std::shared_ptr<Container> shape(Look::Shape s, double x, double y, double w, double h, Colour fill) {
  auto o = std::make_shared<Container>();
  o->look.shape = s;
  o->look.x = x;
  o->look.y = y;
  o->look.width = w;
  o->look.height = h;
  o->look.fill = fill;
  return o;
}

std::shared_ptr<Container> rect(double x, double y, double w, double h, Colour fill) {
  return shape(Look::Shape::Rect, x, y, w, h, fill);
}

class Canvas {
 public:
  Canvas(int width, int height, Uint32 format = SDL_PIXELFORMAT_ARGB8888)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)) {
    // SDL_ttf has to be running before the font cache is made.
    TTF_Init();
    fonts_ = std::make_unique<FontCache>();
    stageRenderer_ = std::make_unique<StageRenderer>(renderer_, *fonts_);
    // Both size pairs are equal, so probe coordinates are plain surface pixels.
    view_.resize(width, height, width, height);
  }
  ~Canvas() {
    // The order matters: the stage renderer was given the fonts and the SDL renderer, so it goes
    // before either, and the fonts go before TTF_Quit. Left to the members' own destructors, both
    // would outlive the SDL objects and SDL_ttf.
    stageRenderer_.reset();
    fonts_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    TTF_Quit();
  }

  void draw(const Stage& stage) { drawThrough(stage, view_.stageToPixels()); }
  void drawThrough(const Stage& stage, const Matrix& stageToPixels) {
    stageRenderer_->render(stage, stageToPixels);
    SDL_RenderFlush(renderer_);
  }
  Colour at(int x, int y) const {
    auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    return reinterpret_cast<const Uint32*>(row)[x] & 0xFFFFFF;
  }
  int darkPixelsIn(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += (at(x, y) & 0xFF) < 0x80;
    return n;
  }
  StageRenderer& renderer() { return *stageRenderer_; }
  // As the app's software renderer draws into its window.
  void drawIntoItsSurface() { stageRenderer_->drawInto(surface_); }
  // The same in every channel the format has (a pixel's padding is no part of the picture).
  bool samePixels(const Canvas& other) const {
    const SDL_PixelFormat& f = *surface_->format;
    Uint32 channels = f.Rmask | f.Gmask | f.Bmask | f.Amask;
    auto* mine = static_cast<const Uint32*>(surface_->pixels);
    auto* theirs = static_cast<const Uint32*>(other.surface_->pixels);
    for (int i = 0; i < surface_->pitch / 4 * surface_->h; ++i) {
      if ((mine[i] & channels) != (theirs[i] & channels)) return false;
    }
    return true;
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::unique_ptr<FontCache> fonts_;
  std::unique_ptr<StageRenderer> stageRenderer_;
  StageView view_;
};

struct Probe {
  int x, y;  // pixels
  Colour expected;
};

// One table row: the window's size, a function that fills an empty stage, and the pixels to check
// afterwards.
struct Scene {
  std::string name;
  // At this size one stage unit is one pixel; other sizes stretch each axis by itself.
  int width = 800, height = 480;
  std::function<void(Stage&)> build;
  std::vector<Probe> probes;
};

// Each channel within a small tolerance: blending rounds.
bool near(Colour a, Colour b) {
  // Visits blue, green and red in turn. A difference of 3 in a channel still passes, 4 fails.
  for (int shift : {0, 8, 16}) {
    int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
    if (d < -3 || d > 3) return false;
  }
  return true;
}

// The table is built at the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<Scene>& scenes() {
  static const std::vector<Scene> all = {
      {"the stage stretches with separate x and y scales",
       1600,
       240,
       [](Stage& s) {
         // A 1600 by 240 window doubles x and halves y, so stage 100 to 200 becomes pixels 200 to
         // 400 across and 50 to 100 down. The last probe, (398, 98), sits just inside the far
         // corner.
         auto r = rect(0, 0, 100, 100, kRed);
         r->x = 100;
         r->y = 100;
         s.addChild(r);
       },
       // Stage (150, 150) is pixel (300, 75); stage (95, 150) and (150, 95) lie outside.
       {{300, 75, kRed}, {190, 75, kWhite}, {300, 47, kWhite}, {398, 98, kRed}}},
      {"rotation is clockwise and nests through containers",
       800,
       480,
       [](Stage& s) {
         // The two turns add up to 90 degrees, so the bar runs from (400, 240) down to (400, 340).
         // The other probes lie to the right, left and above, where a wrong angle or direction
         // would put it.
         auto outer = std::make_shared<Container>();
         outer->x = 400;
         outer->y = 240;
         outer->rotation = 45;
         auto bar = rect(0, -10, 100, 20, kRed);
         bar->rotation = 45;  // 90 in all: the bar points down the screen
         outer->addChild(bar);
         s.addChild(outer);
       },
       {{400, 320, kRed}, {480, 240, kWhite}, {320, 240, kWhite}, {400, 160, kWhite}}},
      {"scale and position combine parent first",
       800,
       480,
       [](Stage& s) {
         // The parent's scale applies to the child's offset as well as its width: 100 + 2 * 50 =
         // 200, and 10 units become 20. Without scaling the offset the child would start at 150.
         auto parent = std::make_shared<Container>();
         parent->x = 100;
         parent->scaleX = 2;
         auto child = rect(0, 0, 10, 10, kBlue);
         child->x = 50;  // stage x 200..220
         parent->addChild(child);
         s.addChild(parent);
       },
       {{215, 5, kBlue}, {195, 5, kWhite}, {225, 5, kWhite}}},
      {"alpha multiplies down the tree",
       800,
       480,
       [](Stage& s) {
         // 0.5 * 0.5 leaves a quarter of black over white: 255 * 0.75 = 191, which is 0xBF.
         auto parent = std::make_shared<Container>();
         parent->alpha = 0.5;
         auto child = rect(0, 0, 50, 50, kBlack);
         child->alpha = 0.5;
         parent->addChild(child);
         s.addChild(parent);
       },
       {{25, 25, 0xBFBFBF}}},
      {"hidden objects and their children are not drawn; alpha 0 neither",
       800,
       480,
       [](Stage& s) {
         auto hidden = rect(0, 0, 50, 50, kRed);
         hidden->visible = false;
         // This child lies outside its parent's box, so the probe at (125, 25) tests the child
         // alone.
         hidden->addChild(rect(100, 0, 50, 50, kRed));
         auto clear = rect(200, 0, 50, 50, kRed);
         clear->alpha = 0;
         s.addChild(hidden);
         s.addChild(clear);
       },
       {{25, 25, kWhite}, {125, 25, kWhite}, {225, 25, kWhite}}},
      {"later children cover earlier ones and their parent",
       800,
       480,
       [](Stage& s) {
         auto parent = rect(0, 0, 100, 100, kRed);
         // Covers only the right half, so one probe sees the parent and the other the child.
         parent->addChild(rect(50, 0, 50, 100, kBlue));
         s.addChild(parent);
       },
       {{25, 50, kRed}, {75, 50, kBlue}}},
      {"an ellipse leaves its box's corners empty; an outline leaves the inside",
       800,
       480,
       [](Stage& s) {
         // The probe (8, 8) is inside the box but outside the curve: 0.92 squared plus 0.84
         // squared is about 1.55, more than 1.
         s.addChild(shape(Look::Shape::Ellipse, 0, 0, 200, 100, kRed));
         auto ring = rect(300, 0, 100, 100, kBlue);
         // rect() always sets a fill; it has to go for the inside to stay empty.
         ring->look.fill.reset();
         ring->look.outline = kBlue;
         ring->look.outlineWidth = 4;
         s.addChild(ring);
       },
       {{100, 50, kRed}, {8, 8, kWhite}, {192, 92, kWhite}, {350, 50, kWhite}, {300, 50, kBlue}, {350, 99, kBlue}}},
      {"a clip draws the look of the frame it shows",
       800,
       480,
       [](Stage& s) {
         auto timeline = std::make_shared<Timeline>();
         timeline->totalFrames = 2;
         // Red is the timeline's general look and blue belongs to frame 2, so red at the probe
         // would mean the frame's own look was passed over.
         timeline->look = rect(0, 0, 50, 50, kRed)->look;
         timeline->frameLooks[2] = rect(0, 0, 50, 50, kBlue)->look;
         auto clip = std::make_shared<Clip>(timeline);
         s.addChild(clip);
         clip->gotoAndStop(2);
       },
       {{25, 25, kBlue}}},
  };
  return all;
}

TEST(StageRendererTest, DrawsEachSceneWhereItsTransformsPutIt) {
  for (const Scene& scene : scenes()) {
    SCOPED_TRACE(scene.name);
    // Each scene gets a new canvas and stage, so nothing drawn or cached carries over.
    Canvas canvas(scene.width, scene.height);
    auto stage = std::make_shared<Stage>();
    scene.build(*stage);
    canvas.draw(*stage);
    for (const Probe& p : scene.probes) {
      EXPECT_TRUE(near(canvas.at(p.x, p.y), p.expected))
          << "at (" << p.x << ", " << p.y << "): " << std::hex << canvas.at(p.x, p.y) << ", expected " << p.expected;
    }
  }
}

TEST(StageRendererTest, DrawsLabelsAndTextFieldsInsideTheirBoxes) {
  Canvas canvas(800, 480);
  auto stage = std::make_shared<Stage>();
  // A white fill keeps the button itself out of the dark pixel count, leaving only the label's
  // ink.
  auto button = rect(0, 0, 200, 60, 0xFFFFFF);
  button->look.label = "OK";
  button->look.labelSize = 30;
  stage->addChild(button);
  auto field = std::make_shared<TextField>();
  field->text = "Right";
  field->size = 30;
  field->width = 300;
  field->height = 50;
  field->align = TextSpec::Align::Right;
  // With a width of 300 the field covers x 400 to 700, so right-aligned ink belongs near 700.
  field->x = 400;
  stage->addChild(field);
  canvas.draw(*stage);

  // The label is centred: ink in the middle of the button, none near its ends.
  EXPECT_GT(canvas.darkPixelsIn(70, 10, 130, 50), 50);
  EXPECT_EQ(canvas.darkPixelsIn(0, 0, 50, 60), 0);
  // The right-aligned field's ink is at its right end.
  EXPECT_GT(canvas.darkPixelsIn(600, 0, 700, 50), 50);
  EXPECT_EQ(canvas.darkPixelsIn(400, 0, 550, 50), 0);
}

// Drawn into its surface, the software renderer's picture is the one it draws
// itself: shapes written as pixel rows, turned labels blended from the
// pictures kept of them (from the second frame on), see-through ones too, on
// targets with and without alpha.
TEST(StageRendererTest, DrawingIntoTheSurfaceGivesTheRenderersOwnPicture) {
  auto stage = std::make_shared<Stage>();
  for (int i = 0; i < 60; ++i) {
    // Gives each item its own fill. The largest step, 59 * 7919 = 467221, is below the modulus, so
    // the sum stays well within 24 bits.
    auto item = shape(i % 2 ? Look::Shape::Ellipse : Look::Shape::Rect, -20, -14, 40, 28, 0x204060 + Colour(i * 7919) % 0xDFDFDF);
    // Ten items to a row, six rows, at mostly fractional places; the last stands at (716.7,
    // 388.5), inside the 800 by 480 canvas.
    item->x = 30 + (i % 10) * 76.3;
    item->y = 30 + (i / 10) * 71.7;
    item->rotation = i * 13.7;
    // Each third item, starting with the first, is see-through.
    item->alpha = i % 3 ? 1 : 0.6;
    item->look.outline = kBlack;
    item->look.label = "Label " + std::to_string(i);
    item->look.labelSize = 9 + i % 7;
    item->look.labelColour = i % 4 ? 0xFFFFFF : 0x102030;
    stage->addChild(item);
  }
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    Canvas byRenderer(800, 480, format), intoSurface(800, 480, format);
    intoSurface.drawIntoItsSurface();
    // The reference is drawn once; the stage does not change, so each later frame must equal it.
    byRenderer.draw(*stage);
    // The first frame has no kept label pictures yet and the later ones can use them, so both
    // paths are compared.
    for (int frame = 1; frame <= 3; ++frame) {
      intoSurface.draw(*stage);
      EXPECT_TRUE(intoSurface.samePixels(byRenderer)) << "frame " << frame;
    }
  }
}

// A mask is a window in the parent's space: the masked strip, scrolled up by
// 100, shows only inside it, labels too, on either way of drawing, and what
// follows the strip draws unclipped again.
TEST(StageRendererTest, AMaskShowsItsSubtreeOnlyInsideItsWindow) {
  auto stage = std::make_shared<Stage>();
  auto bar = std::make_shared<Container>();
  bar->x = 100;
  stage->addChild(bar);
  auto strip = std::make_shared<Container>();
  strip->mask = Rect::of(0, 100, 200, 100);  // stage x 100..300, y 100..200
  strip->y = -100;
  auto tall = rect(0, 0, 200, 400, kRed);  // stage y -100..300
  tall->addChild(rect(20, 180, 60, 60, kBlue));  // stage y 80..140: cut at 100
  auto label = rect(100, 150, 100, 100, kWhite);  // stage y 50..150: its label's ink is cut at 100
  label->look.label = "WWW";
  label->look.labelSize = 40;
  label->look.labelColour = kBlack;
  tall->addChild(label);
  strip->addChild(tall);
  bar->addChild(strip);
  stage->addChild(rect(320, 0, 50, 300, kBlue));  // beside the window, after the strip
  const std::vector<Probe> probes = {
      {150, 150, kRed}, {150, 95, kWhite}, {150, 205, kWhite}, {90, 150, kWhite}, {310, 150, kWhite},
      {130, 120, kBlue}, {130, 90, kWhite}, {340, 20, kBlue}, {340, 290, kBlue}};
  for (bool intoSurface : {false, true}) {
    SCOPED_TRACE(intoSurface ? "into the surface" : "by the renderer");
    Canvas canvas(800, 480);
    if (intoSurface) canvas.drawIntoItsSurface();
    for (int frame = 1; frame <= 2; ++frame) canvas.draw(*stage);
    for (const Probe& p : probes) {
      EXPECT_TRUE(near(canvas.at(p.x, p.y), p.expected))
          << "at (" << p.x << ", " << p.y << "): " << std::hex << canvas.at(p.x, p.y) << ", expected " << p.expected;
    }
    EXPECT_EQ(canvas.darkPixelsIn(200, 50, 300, 99), 0) << "the label above the window";
    EXPECT_GT(canvas.darkPixelsIn(200, 100, 300, 150), 20) << "the label inside it";
  }
}

TEST(StageRendererTest, KeepsOneTextureForRepeatedTextAndLetsChangingTextGo) {
  Canvas canvas(800, 480);
  auto stage = std::make_shared<Stage>();
  auto field = std::make_shared<TextField>();
  stage->addChild(field);
  field->text = "same";
  // Ten frames of one unchanged text must leave a single cached entry.
  for (int frame = 0; frame < 10; ++frame) canvas.draw(*stage);
  EXPECT_EQ(canvas.renderer().cachedTexts(), 1u);

  // A counter shows a new text every frame; old ones must not pile up.
  for (int frame = 0; frame < 2000; ++frame) {
    field->text = std::to_string(frame);
    canvas.draw(*stage);
  }
  // The bound is loose on purpose of the count alone: 2000 different texts were shown, so fewer
  // than 500 kept means old ones are let go, whatever the exact rule.
  EXPECT_LT(canvas.renderer().cachedTexts(), 500u);
}

// An SVG file of two parts, red then blue (`red` of `all` units wide), removed afterwards.
class TwoHalvesArt {
 public:
  // The viewBox is `all` units wide and 1 high, so the colours meet at red / all of the width:
  // half way by default, two fifths for (2, 5).
  explicit TwoHalvesArt(int red = 1, int all = 2) {
    // mkdtemp replaces the X characters in place, so it needs a writable string that ends in them.
    std::string pattern = (std::filesystem::temp_directory_path() / "vel-art-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // test reads it.
    std::ofstream(path()) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 )" << all << R"( 1">)"
                          << R"(<rect width=")" << red << R"(" height="1" fill="#FF0000"/><rect x=")" << red
                          << R"(" width=")" << all - red << R"(" height="1" fill="#0000FF"/></svg>)";
  }
  ~TwoHalvesArt() { std::filesystem::remove_all(dir_); }
  std::string path() const { return (dir_ / "halves.svg").string(); }

 private:
  std::filesystem::path dir_;
};

// A 100-unit box at stage (100, 100) showing `art`, over `fill` if any.
std::shared_ptr<Stage> stageShowing(const std::string& art, std::optional<Colour> fill = std::nullopt) {
  auto stage = std::make_shared<Stage>();
  auto picture = rect(0, 0, 100, 100, kWhite);
  picture->look.fill = fill;
  picture->look.art = art;
  picture->x = picture->y = 100;
  stage->addChild(picture);
  return stage;
}

TEST(StageRendererTest, StretchesArtOverItsBoxAtTheWindowsSizeAndKeepsIt) {
  TwoHalvesArt art;
  // In the 1600 by 240 window the box covers pixels 200 to 400 across and 50 to 100 down, and the
  // colours meet at x 300. At alpha 0.5 pure red over white gives 0xFF8080, as 255 / 2 rounds to
  // 0x80.
  struct Case {
    int width, height;  // the window
    double alpha;
    std::vector<Probe> probes;
  };
  // The box is stage (100, 100) to (200, 200): art and stage stretch alike.
  const Case cases[] = {
      {800, 480, 1, {{110, 150, kRed}, {190, 150, kBlue}, {95, 150, kWhite}, {150, 205, kWhite}}},
      {1600, 240, 1, {{210, 75, kRed}, {390, 75, kBlue}, {190, 75, kWhite}, {300, 45, kWhite}}},
      {800, 480, 0.5, {{110, 150, 0xFF8080}, {190, 150, 0x8080FF}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " alpha " << c.alpha);
    Canvas canvas(c.width, c.height);
    auto stage = std::make_shared<Stage>();
    auto picture = rect(0, 0, 100, 100, kWhite);
    // Without a fill, what shows inside the box can only come from the art.
    picture->look.fill.reset();
    picture->look.art = art.path();
    picture->x = picture->y = 100;
    picture->alpha = c.alpha;
    stage->addChild(picture);
    // Several frames are drawn so that a picture added anew each frame would raise the count above
    // 1.
    for (int frame = 0; frame < 5; ++frame) canvas.draw(*stage);
    EXPECT_EQ(canvas.renderer().cachedPictures(), 1u);
    for (const Probe& p : c.probes) {
      EXPECT_TRUE(near(canvas.at(p.x, p.y), p.expected))
          << "at (" << p.x << ", " << p.y << "): " << std::hex << canvas.at(p.x, p.y) << ", expected " << p.expected;
    }
  }
}

TEST(StageRendererTest, UprightArtLandsTexelForPixelAtAWindowSizeTheStageDoesNotDivide) {
  // 1.25 pixels a unit: the box covers pixels 125 .. 249 and the red two fifths
  // end on a whole pixel; a picture stretched from another size, or drawn half
  // a pixel off, would blend the colours at that edge.
  TwoHalvesArt art(2, 5);
  Canvas canvas(1000, 600);
  auto stage = stageShowing(art.path());
  canvas.draw(*stage);
  const Probe probes[] = {{125, 180, kRed}, {174, 180, kRed}, {175, 180, kBlue}, {249, 180, kBlue},
                          {124, 180, kWhite}, {250, 180, kWhite}, {180, 124, kWhite}, {180, 125, kBlue}};
  for (const Probe& p : probes) {
    EXPECT_EQ(canvas.at(p.x, p.y), p.expected) << "at (" << p.x << ", " << p.y << ")";
  }
}

TEST(StageRendererTest, ArtThatCannotBeDrawnLeavesTheFillAndTheRest) {
  Canvas canvas(800, 480);
  auto stage = std::make_shared<Stage>();
  auto picture = rect(0, 0, 100, 100, kBlue);
  // The blue fill from rect() stays set here, so the probe shows that the object is still drawn
  // when its art cannot be loaded.
  picture->look.art = "/nonexistent/picture.svg";
  stage->addChild(picture);
  canvas.draw(*stage);
  EXPECT_TRUE(near(canvas.at(50, 50), kBlue));
}

TEST(StageRendererTest, WhileTheWindowIsResizedArtIsStretchedFromItsPicturesAndRasterisedOnceItSettles) {
  TwoHalvesArt art;
  Canvas canvas(1600, 960);
  auto stage = stageShowing(art.path());
  Matrix settled;  // the stage at 800 x 480 pixels
  Matrix doubled;
  doubled.a = doubled.d = 2;
  canvas.drawThrough(*stage, settled);
  ASSERT_EQ(canvas.renderer().cachedPictures(), 1u);
  const std::size_t settledBytes = canvas.renderer().cachedPictureBytes();

  // The window now twice the size, still being dragged: the box covers
  // stage (100, 100) to (200, 200), pixels 200 to 400, drawn from the picture
  // made for 800 x 480; and still so while the new size's is being made.
  const Probe stretched[] = {{210, 300, kRed}, {390, 300, kBlue}, {195, 300, kWhite}, {300, 405, kWhite}};
  canvas.renderer().holdPictures();
  for (bool settling : {false, true}) {
    SCOPED_TRACE(settling ? "settling" : "dragged");
    if (settling) canvas.renderer().settle();
    canvas.drawThrough(*stage, doubled);
    EXPECT_EQ(canvas.renderer().cachedPictures(), 1u);
    EXPECT_EQ(canvas.renderer().cachedPictureBytes(), settledBytes);
    EXPECT_EQ(canvas.renderer().settling(), settling);
    for (const Probe& p : stretched) EXPECT_TRUE(near(canvas.at(p.x, p.y), p.expected)) << p.x << ", " << p.y;
  }

  // Settled: the old size's picture goes and the one made for the new size shows.
  canvas.renderer().finishSettling();
  canvas.drawThrough(*stage, doubled);
  EXPECT_FALSE(canvas.renderer().settling());
  EXPECT_EQ(canvas.renderer().cachedPictures(), 1u);
  EXPECT_EQ(canvas.renderer().cachedPictureBytes(), 4 * settledBytes);
  const Probe crisp[] = {{200, 300, kRed}, {299, 300, kRed}, {300, 300, kBlue}, {399, 300, kBlue},
                         {199, 300, kWhite}, {400, 300, kWhite}};
  for (const Probe& p : crisp) EXPECT_EQ(canvas.at(p.x, p.y), p.expected) << p.x << ", " << p.y;
}

// Art files that cannot be drawn, each in a folder of its own, removed afterwards.
class BrokenArt {
 public:
  BrokenArt(const std::string& name, const std::string& content) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vel-broken-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    path_ = (dir_ / name).string();
    std::ofstream(path_) << content;
  }
  ~BrokenArt() { std::filesystem::remove_all(dir_); }
  const std::string& path() const { return path_; }

 private:
  std::filesystem::path dir_;
  std::string path_;
};

TEST(StageRendererTest, ArtThatFailsToDrawIsReportedOnceByNameAndDrawnAsItsBox) {
  struct Case {
    std::string file, content;
  };
  const Case cases[] = {
      {"cut_short.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10")"},
      {"not_svg.svg", "a note, not a picture"},
      {"no_size.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="10" height="10"/></svg>)"},
      {"empty.svg", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    BrokenArt art(c.file, c.content);
    std::vector<std::string> reports;
    int listener = Trace::addListener([&](const std::string& channel, const std::string& message) {
      if (channel == "render") reports.push_back(message);
    });
    {
      Canvas canvas(800, 480);
      auto stage = stageShowing(art.path(), kBlue);
      for (int frame = 0; frame < 3; ++frame) canvas.draw(*stage);
      // The box's edge in grey over the fill, which stays as it is inside.
      EXPECT_TRUE(near(canvas.at(100, 150), StageRenderer::kBrokenArt)) << std::hex << canvas.at(100, 150);
      EXPECT_TRUE(near(canvas.at(150, 199), StageRenderer::kBrokenArt)) << std::hex << canvas.at(150, 199);
      EXPECT_TRUE(near(canvas.at(150, 150), kBlue));
      EXPECT_TRUE(near(canvas.at(95, 150), kWhite));
    }
    Trace::removeListener(listener);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find(art.path()), std::string::npos) << reports[0];
  }
}

}  // namespace
}  // namespace vel
