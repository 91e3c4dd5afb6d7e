#pragma once

#include <string>
#include <vector>

#include "content/behaviour_registry.h"
#include "content/symbol_library.h"

namespace vel {

// Every need of every registered behaviour that the loaded content does not
// meet (a child missing on its frame, a label missing, a registered symbol no
// file defines) and every registration mistake, one message each.
std::vector<std::string> checkBehaviourNeeds(const SymbolLibrary& library, const BehaviourRegistry& registry);

// The same for the symbols the loaded content defines only: what a partial
// set of content files (a test's own) can be checked for.
std::vector<std::string> checkLoadedBehaviourNeeds(const SymbolLibrary& library, const BehaviourRegistry& registry);

}  // namespace vel
