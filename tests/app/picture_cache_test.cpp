// The picture cache's bound: a budget of bytes for the window's size, the
// least recently drawn dropped first, and every picture dropped on a new size.
#include "app/picture_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vel {
namespace {

class Textures {
 public:
  Textures()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)) {}
  // The renderer draws into the surface, so it goes first. The tests declare their cache after
  // this object, so the cache is destroyed while the renderer its textures came from still exists.
  ~Textures() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  // The 8 x 8 surface does not limit a texture's size, as nothing is drawn here. ARGB8888 takes 4
  // bytes a pixel, so a 10 x 10 picture counts 400 bytes.
  PictureCache::Image make(int width, int height) {
    return {SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height), false};
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

PictureCache::Key key(const std::string& file, int side = 10) { return {file, side, side}; }

// A 10 x 10 window: a budget of four screens, 4 * 10 * 10 * 4 bytes, which
// four 10 x 10 pictures fill.
struct Step {
  enum Kind { Add, Draw, NextFrame } kind;
  // Stays empty for NextFrame, which concerns no single picture.
  std::string file = "";
};

TEST(PictureCacheTest, KeepsWithinItsBudgetDroppingTheLeastRecentlyDrawnButNeverThisFramesOwn) {
  struct Case {
    std::string name;
    std::vector<Step> steps;
    std::vector<std::string> kept, dropped;
  };
  using S = Step;
  // The budget is 1600 bytes. Four pictures fill it exactly and all stay; a fifth makes 2000, so
  // one has to go. The NextFrame steps give the pictures different ages, and the last case leaves
  // them out so that all six belong to one frame.
  const Case cases[] = {
      {"four fit",
       {{S::Add, "a"}, {S::NextFrame}, {S::Add, "b"}, {S::NextFrame}, {S::Add, "c"}, {S::NextFrame}, {S::Add, "d"}},
       {"a", "b", "c", "d"},
       {}},
      {"a fifth drops the oldest",
       {{S::Add, "a"}, {S::NextFrame}, {S::Add, "b"}, {S::NextFrame}, {S::Add, "c"}, {S::NextFrame}, {S::Add, "d"},
        {S::NextFrame}, {S::Add, "e"}},
       {"b", "c", "d", "e"},
       {"a"}},
      {"a picture drawn again is no longer the oldest",
       {{S::Add, "a"}, {S::NextFrame}, {S::Add, "b"}, {S::NextFrame}, {S::Add, "c"}, {S::NextFrame}, {S::Add, "d"},
        {S::NextFrame}, {S::Draw, "a"}, {S::Add, "e"}},
       {"a", "c", "d", "e"},
       {"b"}},
      {"what one frame draws stays, past the budget",
       {{S::Add, "a"}, {S::Add, "b"}, {S::Add, "c"}, {S::Add, "d"}, {S::Add, "e"}, {S::Add, "f"}},
       {"a", "b", "c", "d", "e", "f"},
       {}},
  };
  Textures textures;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PictureCache cache;
    cache.setSize(10, 10);
    for (const Step& step : c.steps) {
      switch (step.kind) {
        case Step::Add:
          cache.add(key(step.file), textures.make(10, 10));
          break;
        case Step::Draw:
          // A find counts as drawing: it checks that the picture is there and also makes it
          // recent, which is why "b" and not "a" goes when "e" is added.
          EXPECT_NE(cache.find(key(step.file)), nullptr) << step.file;
          break;
        case Step::NextFrame:
          cache.endFrame();
          break;
      }
    }
    // These finds refresh the pictures too, but nothing is added afterwards, so they cannot change
    // what was kept.
    for (const std::string& file : c.kept) EXPECT_NE(cache.find(key(file)), nullptr) << file;
    for (const std::string& file : c.dropped) EXPECT_EQ(cache.find(key(file)), nullptr) << file;
    // Each picture is 400 bytes. In the last case this expects 2400, above the budget of 1600.
    EXPECT_EQ(cache.bytes(), c.kept.size() * 400);
  }
}

TEST(PictureCacheTest, ANewWindowSizeDropsEveryPictureAndSetsTheBudgetForIt) {
  Textures textures;
  PictureCache cache;
  cache.setSize(10, 10);
  cache.add(key("a"), textures.make(10, 10));
  // The size is part of the key and this picture takes 100 bytes, so both fit easily and only a
  // new window size can drop them.
  cache.add(key("b", 5), textures.make(5, 5));
  cache.setSize(10, 10);  // the same size: nothing changes
  EXPECT_EQ(cache.size(), 2u);
  cache.setSize(20, 10);
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(cache.bytes(), 0u);
  EXPECT_EQ(cache.budget(), PictureCache::kScreens * 20 * 10 * 4);
}

TEST(PictureCacheTest, APictureNotDrawnForAWhileIsDropped) {
  Textures textures;
  PictureCache cache;
  // The budget here is 160000 bytes and the two pictures take 800, so a picture can only go for
  // its age, not for want of room.
  cache.setSize(100, 100);
  cache.add(key("still drawn"), textures.make(10, 10));
  cache.add(key("gone from the screen"), textures.make(10, 10));
  // Running 60 frames past the limit keeps the test independent of the exact frame on which the
  // old picture is dropped.
  for (std::uint64_t frame = 0; frame < PictureCache::kKeepFrames + 60; ++frame) {
    cache.find(key("still drawn"));
    cache.endFrame();
  }
  EXPECT_NE(cache.find(key("still drawn")), nullptr);
  EXPECT_EQ(cache.find(key("gone from the screen")), nullptr);
}

}  // namespace
}  // namespace vel
