#pragma once

namespace vel {

// SIGTERM, SIGINT and SIGHUP ask the main loop to end, so a stop from outside
// still saves the level held and flushes the stores. The handler only sets a flag.
void installQuitSignals();
bool quitSignalled();
// Clears the flag, for another main loop in the same process.
void forgetQuitSignal();

}  // namespace vel
