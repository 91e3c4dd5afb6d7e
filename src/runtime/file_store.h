#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "runtime/atomic_file.h"
#include "runtime/memory_store.h"

namespace vel {

// A store kept in DIRECTORY/NAME.json (see store_codec.h for the form).
//
// Opening reads and checks the whole file before it takes anything from it. A
// file that cannot be read as a store is renamed NAME.json.bad-N, traced, and the
// store starts empty. A NAME.json.tmp left by a crash during a flush never took
// the place of the file, so it is removed.
//
// flush replaces the file atomically (see writeFileAtomically) and writes only
// when something changed since the last successful flush. clear writes the empty
// store at once through the same path: a cleared game must not come back after
// the app is killed, and the atomic replace means a crash leaves either the old
// file or the empty one. If that write fails it is traced and the next flush
// tries again.
//
// A name that is not a plain file name, or an empty directory, leaves the store
// in memory only: it works, and flush reports false.
class FileStore : public MapStore {
 public:
  FileStore(std::filesystem::path directory, std::string name, WriteStepHook hook = {});

  bool flush() override;
  void clear() override;

  const std::string& name() const { return name_; }
  // No value when the store is kept in memory only.
  const std::optional<std::filesystem::path>& path() const { return path_; }
  std::filesystem::path tempPath() const;

  static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

 private:
  void load();
  void removeStaleTemp();
  void setAsideUnreadable(const std::string& problem);

  std::string name_;
  std::optional<std::filesystem::path> path_;
  WriteStepHook hook_;
};

}  // namespace vel
