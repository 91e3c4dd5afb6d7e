/*
 * Installs two Xlib error handlers, which share state through function-local statics because Xlib
 * passes them no user data. A protocol error is noted in fault(), which displayFault() exposes; a
 * lost connection runs the callback held by saver() and exits. On a window SDL drives by another
 * subsystem nothing is installed.
 */
#include "app/display_faults.h"

#include <unistd.h>

#include <cstdio>
#include <exception>

#ifdef VELLORAN_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace vel {
namespace {

std::string& fault() {
  static std::string first;
  return first;
}

#ifdef VELLORAN_X11
std::function<void()>& saver() {
  static std::function<void()> save;
  return save;
}

// Inside Xlib: no requests to the server from here, only note it.
int onProtocolError(Display* display, XErrorEvent* error) {
  if (!fault().empty()) return 0;
  char text[256] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  fault() = std::string("X error: ") + text + " (request " + std::to_string(error->request_code) + ")";
  return 0;
}

[[noreturn]] void stopAfterSaving(const char* why) {
  std::fprintf(stderr, "velloran: %s; saving the level held and stopping\n", why);
  try {
    if (saver()) saver()();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velloran: the level could not be saved: %s\n", e.what());
  }
  // _exit skips atexit handlers and static destructors, which could call Xlib again, and stdio's
  // own flush too.
  std::fflush(stderr);
  ::_exit(1);
}

int onConnectionLost(Display*) { stopAfterSaving("the connection to the X display was lost"); }
#endif

}  // namespace

void watchDisplayFaults([[maybe_unused]] SDL_Window* window, [[maybe_unused]] std::function<void()> saveNow) {
#ifdef VELLORAN_X11
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo reads this version to know the struct's layout and fails without it.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  // Stored before the handlers go in, so a connection lost right after finds it.
  saver() = std::move(saveNow);
  XSetErrorHandler(onProtocolError);
  XSetIOErrorHandler(onConnectionLost);
#endif
}

const std::string& displayFault() { return fault(); }

}  // namespace vel
