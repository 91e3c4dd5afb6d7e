#include "app/renderer_choice.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "runtime/trace.h"

namespace vel {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, without pulling in GL's headers

std::string lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

// SDL's index of the renderer driver `name`, or -1.
int driverIndex(const char* name) {
  for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string_view(info.name) == name) return i;
  }
  return -1;
}

// Without a DRM render node or a proprietary driver's device there is no GPU
// for OpenGL to run on, and loading the GL driver only to find a software
// rasteriser behind it would delay the first frame.
bool machineHasGpuDevice() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().starts_with("renderD")) return true;
  }
  return std::filesystem::exists("/dev/nvidia0", error);
}

// The GL_RENDERER of an OpenGL renderer's context, or "" for another renderer.
std::string glRendererOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) return "";
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

SDL_Renderer* openSoftware(SDL_Window* window) {
  return SDL_CreateRenderer(window, driverIndex("software"), SDL_RENDERER_SOFTWARE);
}

SDL_Renderer* openAccelerated(SDL_Window* window, int index) {
  return SDL_CreateRenderer(window, index, SDL_RENDERER_ACCELERATED);
}

void traceChoice(SDL_Renderer* renderer, const std::string& why) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0) Trace::line("render", std::string("renderer ") + info.name + why);
}

}  // namespace

std::optional<RendererKind> forcedRenderer(const char* setting) {
  if (!setting) return std::nullopt;
  std::string value = lowered(setting);
  if (value == "software") return RendererKind::Software;
  if (value == "opengl") return RendererKind::OpenGL;
  return std::nullopt;
}

bool isSoftwareRasteriser(std::string_view glRenderer) {
  std::string name = lowered(glRenderer);
  for (const char* rasteriser : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
    if (name.find(rasteriser) != std::string::npos) return true;
  }
  return false;
}

RendererHandle openRendererFor(SDL_Window* window, std::optional<RendererKind> forced) {
  SDL_Renderer* renderer = nullptr;
  std::string why;
  if (forced == RendererKind::Software) {
    renderer = openSoftware(window);
    why = " (VELLORAN_RENDERER)";
  } else if (forced == RendererKind::OpenGL) {
    renderer = openAccelerated(window, driverIndex("opengl"));
    why = " (VELLORAN_RENDERER)";
  } else if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
    renderer = SDL_CreateRenderer(window, -1, 0);  // SDL's own setting names one
    why = " (SDL_RENDER_DRIVER)";
  } else if (!machineHasGpuDevice()) {
    renderer = openSoftware(window);
    why = " (no GPU device)";
  } else {
    renderer = openAccelerated(window, -1);
    std::string gl = renderer ? glRendererOf(renderer) : "";
    if (!renderer || isSoftwareRasteriser(gl)) {
      if (renderer) SDL_DestroyRenderer(renderer);
      renderer = openSoftware(window);
      why = gl.empty() ? " (no accelerated renderer)" : " (OpenGL runs on " + gl + ")";
    }
  }
  // Whatever the system offers, down to the software renderer.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  traceChoice(renderer, why);
  return RendererHandle(renderer);
}

}  // namespace vel
