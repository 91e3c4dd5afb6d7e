#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/value.h"

namespace vel {

using StoreEntries = std::map<std::string, Value>;

// A named persistent key-value store. Changes live in memory until flush;
// what clear does on disk is up to the implementation (see FileStore).
class Store {
 public:
  virtual ~Store() = default;
  // No value when the key was never set (a stored null is a value).
  virtual std::optional<Value> get(const std::string& key) const = 0;
  virtual void set(const std::string& key, Value value) = 0;
  virtual std::size_t size() const = 0;
  // Sorted.
  virtual std::vector<std::string> keys() const = 0;
  // True when what is in memory is now safely kept.
  virtual bool flush() = 0;
  virtual void clear() = 0;
};

// Opens stores by name. A store lives as long as its factory, and opening the
// same name again gives the same store.
class StoreFactory {
 public:
  virtual ~StoreFactory() = default;
  virtual Store& open(const std::string& name) = 0;
  // Flushes every open store (for a clean quit); true when all succeeded.
  virtual bool flushAll() = 0;
};

// Store names become file names: refuse anything that could leave the data
// directory or name it (empty, ".", "..", a separator, a NUL).
bool isPlainStoreName(const std::string& name);

}  // namespace vel
