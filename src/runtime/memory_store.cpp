/*
 * Stores are plain maps in memory with a flag for changes, and flushing here only counts and
 * clears that flag.
 */
#include "runtime/memory_store.h"

namespace vel {

std::optional<Value> MapStore::get(const std::string& key) const {
  auto found = entries_.find(key);
  if (found == entries_.end()) return std::nullopt;
  return found->second;
}

void MapStore::set(const std::string& key, Value value) {
  entries_[key] = std::move(value);
  // Set even when the new value equals the old.
  dirty_ = true;
}

std::vector<std::string> MapStore::keys() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const auto& entry : entries_) names.push_back(entry.first);
  return names;
}

bool MemoryStore::flush() {
  ++flushes_;
  dirty_ = false;
  return true;
}

void MemoryStore::clear() {
  entries_.clear();
  dirty_ = true;
}

MemoryStore& MemoryStoreFactory::open(const std::string& name) {
  auto& slot = stores_[name];
  // Opening the same name twice gives the same store, so earlier references stay good.
  if (!slot) slot = std::make_unique<MemoryStore>();
  return *slot;
}

bool MemoryStoreFactory::flushAll() {
  for (auto& entry : stores_) entry.second->flush();
  return true;
}

}  // namespace vel
