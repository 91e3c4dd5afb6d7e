#pragma once

namespace vel {

class BehaviourRegistry;

// Binds the shell's classes to their symbols in assets/shell.json.
void registerShellBehaviours(BehaviourRegistry& registry);

}  // namespace vel
