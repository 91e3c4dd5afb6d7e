#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/state/level_store_provider.h"
#include "engine/state/static_table.h"

namespace vel {

// What every level state store offers besides its statics. Level names its
// persistent store (storeName) and builds its table from its declaration
// (statics()).
template <class Level>
class LevelState {
 public:
  LevelState() = delete;

  // Every static back to its start value; `so` and its contents are left alone.
  static void reset_fun() { Level::statics().reset(); }

  // The level's persistent store, opened on first use.
  static Store& so() { return levelStoreFactory().open(Level::storeName); }

  // Reads and writes by a name composed at run time, e.g. "round" + n + "_hit".
  // An unknown name, or one of another type, is a content error and gives a
  // scratch value.
  static bool& flag(std::string_view name) { return Level::statics().template ref<bool>(name); }
  static int& integer(std::string_view name) { return Level::statics().template ref<int>(name); }
  static double& real(std::string_view name) { return Level::statics().template ref<double>(name); }
  static std::string& text(std::string_view name) { return Level::statics().template ref<std::string>(name); }
  static List& list(std::string_view name) { return Level::statics().template ref<List>(name); }
  // Any static by name, with its type and start value; nullptr after a content error.
  static const StaticEntry* entry(std::string_view name) { return Level::statics().entry(name); }

  // The statics' part of the level's save, in save order. The level document
  // writes its own keys before it, and the statics marked savedByDocument at
  // their places among them.
  static void saveStatics(Store& store) { Level::statics().save(store); }
  // Restores every saved static the store holds (those written by the
  // document included); keys that are not saved are never read.
  static void loadStatics(const Store& store) { Level::statics().load(store); }
  static const std::vector<std::string>& savedStaticNames() { return Level::statics().savedNames(); }
};

}  // namespace vel
