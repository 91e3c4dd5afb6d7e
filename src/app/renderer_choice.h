#pragma once

#include <SDL.h>

#include <optional>
#include <string_view>

#include "app/sdl_session.h"

namespace vel {

// Which of SDL's renderers draws the window. OpenGL pays only where a GPU runs
// it: on a software rasteriser it costs more than twice SDL's own software
// renderer, holds megabytes of its own, and the front end's software fast
// paths (shape rows written straight into the window) do not apply.
enum class RendererKind { Software, OpenGL };

// VELLORAN_RENDERER's value: "software" or "opengl"; anything else (or unset)
// leaves the choice to the machine.
std::optional<RendererKind> forcedRenderer(const char* setting);

// A GL_RENDERER string that names a software rasteriser rather than a GPU.
bool isSoftwareRasteriser(std::string_view glRenderer);

// Opens the renderer the machine is best served by, or the forced one, and
// traces which and why. Throws std::runtime_error when none opens.
RendererHandle openRendererFor(SDL_Window* window, std::optional<RendererKind> forced);

}  // namespace vel
