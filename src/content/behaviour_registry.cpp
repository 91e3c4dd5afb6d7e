#include "content/behaviour_registry.h"

namespace vel {

BehaviourRegistry::Binding& BehaviourRegistry::Binding::childrenOn(const FrameRef& frame,
                                                                    const std::vector<std::string>& paths) {
  for (const std::string& path : paths) behaviour_.children.push_back({path, frame});
  return *this;
}

BehaviourRegistry::Binding& BehaviourRegistry::Binding::labels(const std::vector<std::string>& labels) {
  behaviour_.labels.insert(behaviour_.labels.end(), labels.begin(), labels.end());
  return *this;
}

BehaviourRegistry::Binding BehaviourRegistry::bind(const std::string& symbol, BehaviourFactory make) {
  auto [it, inserted] = behaviours_.try_emplace(symbol);
  if (!inserted) problems_.push_back("symbol " + symbol + ": behaviour registered twice; the last one is used");
  it->second = Behaviour{symbol, std::move(make), {}, {}};
  return Binding(it->second);
}

const Behaviour* BehaviourRegistry::find(const std::string& symbol) const {
  auto it = behaviours_.find(symbol);
  return it == behaviours_.end() ? nullptr : &it->second;
}

}  // namespace vel
