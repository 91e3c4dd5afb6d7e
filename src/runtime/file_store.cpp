/*
 * Entries live in memory and are mirrored to one JSON file, read once at construction and
 * rewritten whole on flush. Both directions pass through the store codec and the atomic file
 * helpers. The dirty_ flag inherited from MapStore decides whether a flush touches the disk, and
 * an unset path_ turns disk work off.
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
  if (!isPlainStoreName(name_) || directory.empty()) {
    traceStore(name_, "not a plain file name or no data directory; kept in memory only");
    return;
  }
  path_ = directory / (name_ + ".json");
  // Both calls depend on path_: load dereferences it, and tempPath returns an empty path without
  // it.
  removeStaleTemp();
  load();
}

std::filesystem::path FileStore::tempPath() const {
  if (!path_) return {};
  std::filesystem::path temp = *path_;
  temp += ".tmp";
  return temp;
}

void FileStore::removeStaleTemp() {
  // The error_code overload keeps a failed removal from throwing; remove returns true only if a
  // file was there.
  std::error_code ignored;
  if (std::filesystem::remove(tempPath(), ignored)) traceStore(name_, "removed the temp file of an unfinished flush");
}

void FileStore::load() {
  FileRead read = readWholeFile(*path_, kMaxFileBytes);
  if (read.status == FileRead::Status::Missing) return;
  if (read.status == FileRead::Status::Unreadable) return setAsideUnreadable(read.error);
  DecodedStore decoded = decodeStoreFile(read.bytes);
  if (!decoded.entries) return setAsideUnreadable(decoded.problem);
  entries_ = std::move(*decoded.entries);
}

void FileStore::setAsideUnreadable(const std::string& problem) {
  std::string error;
  std::string message = path_->string() + " cannot be read as a store (" + problem + "); ";
  if (auto aside = setAside(*path_, error))
    message += "set aside as " + aside->filename().string();
  else
    message += "could not set it aside (" + error + ")";
  traceStore(name_, message + "; starting empty");
}

bool FileStore::flush() {
  if (!path_) return false;
  if (!dirty_) return true;
  std::string error;
  if (!writeFileAtomically(*path_, tempPath(), encodeStoreFile(entries_), hook_, error)) {
    traceStore(name_, "flush failed: " + error);
    return false;
  }
  dirty_ = false;
  return true;
}

void FileStore::clear() {
  entries_.clear();
  // Set even if the store was already empty, so that flush does not skip the write.
  dirty_ = true;
  if (path_) flush();
}

}  // namespace vel
