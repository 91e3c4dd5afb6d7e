#pragma once

namespace vel {

// SIGTERM and SIGINT ask the main loop to end, so a stop from outside still
// flushes the stores. The handler only sets a flag.
void installQuitSignals();
bool quitSignalled();

}  // namespace vel
