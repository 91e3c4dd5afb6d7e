#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "runtime/file_store.h"

namespace vel {

// Opens FileStores by name in one data directory, creating the directory if it
// is missing. Stores stay open for the directory's life.
class StoreDirectory : public StoreFactory {
 public:
  explicit StoreDirectory(std::filesystem::path directory);

  FileStore& open(const std::string& name) override;
  bool flushAll() override;

  const std::filesystem::path& directory() const { return directory_; }

  // VELLORAN_DATA_DIR when it is set and not empty, else the front end's choice.
  static std::filesystem::path dataDirectory(const std::filesystem::path& frontEndDefault);

 private:
  std::filesystem::path directory_;
  std::map<std::string, std::unique_ptr<FileStore>> stores_;
};

}  // namespace vel
