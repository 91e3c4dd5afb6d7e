#include <cstdio>
#include <exception>

#include "app/app.h"
#include "app/quit_signal.h"
#include "runtime/trace.h"

int main(int, char**) {
  // First, so a stop asked for while the window opens still ends cleanly.
  vel::installQuitSignals();
  vel::Trace::install();
  try {
    vel::App app;
    return app.run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velloran: %s\n", e.what());
    return 1;
  }
}
