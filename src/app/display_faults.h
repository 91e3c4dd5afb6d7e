#pragma once

#include <SDL.h>

#include <functional>
#include <string>

namespace vel {

// Xlib's own handlers end the process on an X protocol error or a lost display
// connection, past the game's save. Under X11 these take their place: a
// protocol error is kept for the main loop, which then ends as a closed window
// does; after a lost connection no Xlib call may return, so `saveNow` runs
// there and the process ends with status 1 and a message.
void watchDisplayFaults(SDL_Window* window, std::function<void()> saveNow);

// The first X protocol error seen, or empty.
const std::string& displayFault();

}  // namespace vel
