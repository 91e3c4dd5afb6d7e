// The renderer the machine is given: a GL renderer string that names a
// software rasteriser, the environment setting that forces one, and a forced
// software renderer opened on SDL's dummy video driver.
#include "app/renderer_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace vel {
namespace {

TEST(RendererChoiceTest, TellsASoftwareRasteriserFromAGpu) {
  struct Case {
    const char* glRenderer;
    bool software;
  };
  // The AMD row mentions LLVM just as the llvmpipe row does, so that word alone must not mark a
  // renderer as software. An empty string counts as a GPU.
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa X11 swrast", true},
      {"Software Rasterizer", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce GTX 1080/PCIe/SSE2", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
}

TEST(RendererChoiceTest, TheSettingForcesEitherRendererAndAnythingElseLeavesItToTheMachine) {
  struct Case {
    const char* setting;
    std::optional<RendererKind> forced;
  };
  // Upper and lower case are treated alike. An empty, unknown or null setting forces nothing; null
  // is what getenv gives for an unset variable.
  const Case cases[] = {
      {"software", RendererKind::Software}, {"SOFTWARE", RendererKind::Software}, {"opengl", RendererKind::OpenGL},
      {"OpenGL", RendererKind::OpenGL},     {"", std::nullopt},                   {"vulkan", std::nullopt},
      {nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    // A null char pointer must not be streamed, so the message puts a word in its place.
    EXPECT_EQ(forcedRenderer(c.setting), c.forced) << (c.setting ? c.setting : "(unset)");
  }
}

TEST(RendererChoiceTest, AForcedSoftwareRendererIsSdlsOwn) {
  // Set before SDL_Init, which picks the video driver; the dummy one needs no display.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("choice", 0, 0, 80, 48, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    // The inner block ends the handle's life before the window is destroyed and SDL shuts down,
    // since a renderer must not outlive its window.
    RendererHandle renderer = openRendererFor(window, RendererKind::Software);
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(renderer.get(), &info), 0);
    EXPECT_EQ(std::string(info.name), "software");
    EXPECT_TRUE(info.flags & SDL_RENDERER_SOFTWARE);
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
}

}  // namespace
}  // namespace vel
