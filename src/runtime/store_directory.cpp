/*
 * Creates the data directory up front and each store on its first open. A directory that cannot be
 * created is traced, not thrown, so construction still succeeds.
 */
#include "runtime/store_directory.h"

#include <cstdlib>
#include <system_error>

#include "runtime/trace.h"

namespace vel {

StoreDirectory::StoreDirectory(std::filesystem::path directory) : directory_(std::move(directory)) {
  if (directory_.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(directory_, error);
  if (error) Trace::line("store", "cannot create " + directory_.string() + ": " + error.message());
}

FileStore& StoreDirectory::open(const std::string& name) {
  // Indexing adds an empty slot for a new name. The store sits behind a pointer, so references
  // handed out stay valid as the map grows.
  auto& slot = stores_[name];
  if (!slot) slot = std::make_unique<FileStore>(directory_, name);
  return *slot;
}

bool StoreDirectory::flushAll() {
  bool all = true;
  // flush() stands on the left so that every store is flushed even after one has failed.
  for (auto& entry : stores_) all = entry.second->flush() && all;
  return all;
}

std::filesystem::path StoreDirectory::dataDirectory(const std::filesystem::path& frontEndDefault) {
  const char* fromEnvironment = std::getenv("VELLORAN_DATA_DIR");
  if (fromEnvironment && *fromEnvironment) return fromEnvironment;
  return frontEndDefault;
}

}  // namespace vel
