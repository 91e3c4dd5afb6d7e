#pragma once

#include <filesystem>
#include <string>

namespace vel {

// Holds DIRECTORY/velloran.lock locked for its life, so that only one copy of
// the game writes the saves in a data folder. The lock is the kernel's (flock),
// so it goes with the process however that ends: a stale lock file locks nothing.
class DataFolderLock {
 public:
  enum class Outcome {
    Held,     // this process holds the folder
    InUse,    // another process holds it
    NoLock,   // the lock file cannot be made (see error)
  };

  // Creates the directory if it is missing, then tries the lock without waiting.
  explicit DataFolderLock(const std::filesystem::path& directory);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  Outcome outcome() const { return outcome_; }
  const std::string& error() const { return error_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  int fd_ = -1;
  Outcome outcome_ = Outcome::NoLock;
  std::string error_;
};

}  // namespace vel
