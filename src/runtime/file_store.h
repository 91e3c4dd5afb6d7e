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
// file that was read and is not a store is renamed NAME.json.bad-N, reported, and
// the store starts empty. A file that cannot be opened or read at all (no
// permission, too many files open, an I/O error, a FIFO or a directory) may still
// be a good save: it is left as it is, reported, and the store starts empty and
// never writes over it. The temp files (NAME.json.tmp*) that a crash during a flush
// left never took the place of the file, so they are removed.
//
// flush replaces the file atomically (see writeFileAtomically) and writes only
// when something changed since the last successful flush; a failed flush is
// reported and the next one tries again. clear writes the empty store at once
// through the same path: a cleared game must not come back after the app is
// killed, and the atomic replace means a crash leaves either the old file or the
// empty one.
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

  static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

 private:
  void load();
  void cleanUpTemps();
  void setAsideUndecodable(const std::string& problem);

  std::string name_;
  std::optional<std::filesystem::path> path_;
  // Why the file found at open could not be read; no value when it could.
  std::optional<std::string> unreadable_;
  WriteStepHook hook_;
};

}  // namespace vel
