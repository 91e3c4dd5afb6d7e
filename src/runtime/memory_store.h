#pragma once

#include <memory>

#include "runtime/store.h"

namespace vel {

// The entries in memory, and whether they changed since the last flush.
class MapStore : public Store {
 public:
  std::optional<Value> get(const std::string& key) const override;
  void set(const std::string& key, Value value) override;
  std::size_t size() const override { return entries_.size(); }
  std::vector<std::string> keys() const override;

 protected:
  StoreEntries entries_;
  bool dirty_ = false;
};

// Keeps nothing beyond its own life; counts flushes so tests can see a save.
class MemoryStore : public MapStore {
 public:
  bool flush() override;
  void clear() override;
  int flushCount() const { return flushes_; }
  bool unflushedChanges() const { return dirty_; }

 private:
  int flushes_ = 0;
};

class MemoryStoreFactory : public StoreFactory {
 public:
  MemoryStore& open(const std::string& name) override;
  bool flushAll() override;

 private:
  std::map<std::string, std::unique_ptr<MemoryStore>> stores_;
};

}  // namespace vel
