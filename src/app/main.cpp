#include <cstdio>
#include <exception>

#include "app/app.h"
#include "app/app_paths.h"
#include "app/quit_signal.h"
#include "runtime/data_folder_lock.h"
#include "runtime/trace.h"

int main(int, char**) {
  // First, so a stop asked for while the window opens still ends cleanly.
  vel::installQuitSignals();
  vel::Trace::install();
  try {
    // One copy of the game per data folder: a second one writing the same
    // saves would undo the first one's progress.
    vel::DataFolderLock lock(vel::dataDirectory());
    if (lock.outcome() == vel::DataFolderLock::Outcome::InUse) {
      std::fprintf(stderr, "velloran: the game is already running (its saved games in %s are in use); not starting\n",
                   lock.file().parent_path().c_str());
      return 1;
    }
    if (lock.outcome() == vel::DataFolderLock::Outcome::NoLock)
      std::fprintf(stderr, "velloran: cannot lock %s (%s); starting anyway\n", lock.file().c_str(), lock.error().c_str());
    vel::App app;
    return app.run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velloran: %s\n", e.what());
    return 1;
  }
}
