/*
 * Stores one `Behaviour` per symbol name and lets the caller describe its needs through a chained
 * `Binding`. The binding writes straight into the registry's map entry, which stays in place as
 * other symbols are added, but it must not outlive the registry.
 */
#include "content/behaviour_registry.h"

namespace vel {

BehaviourRegistry::Binding& BehaviourRegistry::Binding::childrenOn(const FrameRef& frame,
                                                                    const std::vector<std::string>& paths) {
  // The current row is copied into each need, so a later row() leaves these needs alone.
  for (const std::string& path : paths) behaviour_.children.push_back({path, frame, row_});
  return *this;
}

BehaviourRegistry::Binding& BehaviourRegistry::Binding::row(std::string row) {
  row_ = std::move(row);
  return *this;
}

BehaviourRegistry::Binding& BehaviourRegistry::Binding::frames(const std::vector<FrameRef>& frames) {
  for (const FrameRef& frame : frames) behaviour_.frames.push_back({frame, row_});
  return *this;
}

BehaviourRegistry::Binding& BehaviourRegistry::Binding::problem(const std::string& what) {
  behaviour_.problems.push_back(row_.empty() ? what : row_ + ": " + what);
  return *this;
}

BehaviourRegistry::Binding& BehaviourRegistry::Binding::labels(const std::vector<std::string>& labels) {
  behaviour_.labels.insert(behaviour_.labels.end(), labels.begin(), labels.end());
  return *this;
}

BehaviourRegistry::Binding BehaviourRegistry::bind(const std::string& symbol, BehaviourFactory make) {
  auto [it, inserted] = behaviours_.try_emplace(symbol);
  if (!inserted) problems_.push_back("symbol " + symbol + ": behaviour registered twice; the last one is used");
  // Replaces the whole entry, so needs declared by the first registration go as well as its
  // factory.
  it->second = Behaviour{symbol, std::move(make), {}, {}};
  return Binding(it->second);
}

const Behaviour* BehaviourRegistry::find(const std::string& symbol) const {
  auto it = behaviours_.find(symbol);
  return it == behaviours_.end() ? nullptr : &it->second;
}

}  // namespace vel
