#pragma once

#include <SDL.h>

#include <filesystem>

namespace vel {

// Gives the window the icon in `bmp`, the desktop icon's twin. Without it the
// window still opens; why is traced, with the file's name.
void setWindowIcon(SDL_Window* window, const std::filesystem::path& bmp);

}  // namespace vel
