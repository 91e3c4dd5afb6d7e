#pragma once

#include "runtime/store.h"

namespace vel {

// Where the level state stores open their persistent stores ("VelLoran1" ..).
// The front end installs its store directory at start-up and the headless
// driver a memory factory; until one is installed a memory factory of the
// process serves, so nothing reaches the disk by accident. The factory is not
// owned and must outlive its installation; nullptr goes back to the built-in
// one. Returns what was installed before.
StoreFactory* setLevelStoreFactory(StoreFactory* factory);
StoreFactory& levelStoreFactory();

}  // namespace vel
