/*
 * Reads the store's JSON file once, at construction, then works on the entries in memory and
 * writes them back whole on flush. What loading found steers later flushes: an empty path_ means
 * there is nowhere to write, and a set unreadable_ blocks writing. The dirty_ flag, shared with
 * the base class, tells flush whether there is anything to write.
 */
#include "runtime/file_store.h"

#include <system_error>

#include "runtime/store_codec.h"
#include "runtime/trace.h"

namespace vel {
namespace {

void traceStore(const std::string& name, const std::string& message) { Trace::line("store", name + ": " + message); }
}  // namespace

FileStore::FileStore(std::filesystem::path directory, std::string name, WriteStepHook hook)
    : name_(std::move(name)), hook_(std::move(hook)) {
  // path_ is still empty on this return, so flush fails at its first check and clear only empties
  // the map.
  if (!isPlainStoreName(name_) || directory.empty()) {
    traceStore(name_, "not a plain file name or no data directory; kept in memory only");
    return;
  }
  path_ = directory / (name_ + ".json");
  cleanUpTemps();
  load();
}

void FileStore::cleanUpTemps() {
  if (removeStaleTemps(*path_) > 0) traceStore(name_, "removed the temp file of an unfinished flush");
}

void FileStore::load() {
  FileRead read = readWholeFile(*path_, kMaxFileBytes);
  switch (read.status) {
    // With no file yet path_ stays set, so the first flush that has changes writes one.
    case FileRead::Status::Missing: return;
    case FileRead::Status::TooLarge: return setAsideUndecodable(read.error);
    case FileRead::Status::Unreadable:
      unreadable_ = read.error;
      Trace::report("store", path_->string() + " cannot be read (" + read.error +
                                 "); left as it is, and this game's progress will not be saved there");
      return;
    case FileRead::Status::Read: break;
  }
  DecodedStore decoded = decodeStoreFile(read.bytes);
  if (!decoded.entries) return setAsideUndecodable(decoded.problem);
  entries_ = std::move(*decoded.entries);
}

void FileStore::setAsideUndecodable(const std::string& problem) {
  std::string error;
  std::string message = path_->string() + " is not a readable save (" + problem + "); ";
  if (auto aside = setAside(*path_, error))
    message += "set aside as " + aside->filename().string();
  else
    message += "could not set it aside (" + error + ")";
  Trace::report("store", message + "; starting empty");
}

bool FileStore::flush() {
  if (!path_) return false;
  if (!dirty_) return true;
  if (unreadable_) {
    traceStore(name_, "not saved: " + path_->string() + " could not be read at start (" + *unreadable_ + ")");
    return false;
  }
  std::string error;
  if (!writeFileAtomically(*path_, encodeStoreFile(entries_), hook_, error)) {
    Trace::report("store", "cannot save " + path_->string() + " (" + error + "); will try again at the next save");
    return false;
  }
  // Reached only after a successful write; after a failure the flag stays true, so the next flush
  // writes again.
  dirty_ = false;
  return true;
}

void FileStore::clear() {
  entries_.clear();
  // Without this, flush could take the store as unchanged and return early, leaving the old
  // entries on disk.
  dirty_ = true;
  if (path_) flush();
}

}  // namespace vel
