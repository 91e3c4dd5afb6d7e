#include "app/quit_signal.h"

#include <csignal>

namespace vel {
namespace {
volatile std::sig_atomic_t signalled = 0;

void onQuitSignal(int) { signalled = 1; }
}  // namespace

void installQuitSignals() {
  std::signal(SIGTERM, onQuitSignal);
  std::signal(SIGINT, onQuitSignal);
  // The terminal the game was started from closing.
  std::signal(SIGHUP, onQuitSignal);
}

bool quitSignalled() { return signalled != 0; }

void forgetQuitSignal() { signalled = 0; }

}  // namespace vel
