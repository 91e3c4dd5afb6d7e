/*
 * Replaces a file by way of a temp file beside it, and offers the calls around that: a bounded
 * read, removal of leftover temps and moving a file out of the way. The write is a chain of steps
 * joined by &&, so the first failure ends it; each step passes through one lambda that asks the
 * hook and turns errno into the error text. removeStaleTemps finds leftovers by the same name mark
 * the writer uses.
 */
#include "runtime/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vel {
namespace {

// Reads errno, so it must be called before anything else that may change it.
std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// write may take fewer bytes than offered: if 4 of 10 are taken, the loop goes on with the other
// 6. EINTR means a signal came before any were written, so the same bytes are offered again.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool syncDirectory(const std::filesystem::path& directory) {
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool synced = ::fsync(fd) == 0;
  // close may overwrite errno, and the caller builds its message from the fsync error.
  int savedErrno = errno;
  ::close(fd);
  errno = savedErrno;
  return synced;
}

}  // namespace

const char* writeStepName(WriteStep step) {
  switch (step) {
    case WriteStep::OpenTemp: return "open temp";
    case WriteStep::WriteTemp: return "write temp";
    case WriteStep::SyncTemp: return "sync temp";
    case WriteStep::CloseTemp: return "close temp";
    case WriteStep::Rename: return "rename";
    case WriteStep::SyncDirectory: return "sync directory";
  }
  return "?";
}

constexpr const char* kTempMark = ".tmp";

bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, const WriteStepHook& hook,
                         std::string& error) {
  // Kept beside the target because rename cannot cross file systems. mkostemp replaces the six X
  // in this very string, which then holds the real name.
  std::string temp = target.string() + kTempMark + "-XXXXXX";
  bool tempMade = false;
  int fd = -1;
  bool crashed = false;
  // Runs one step unless the hook says otherwise; on failure errno tells why.
  auto step = [&](WriteStep which, auto&& action) {
    StepOutcome outcome = hook ? hook(which) : StepOutcome::Proceed;
    // The action runs only on Proceed; Fail and Crash skip it and are reported as EIO under the
    // step's name.
    if (outcome == StepOutcome::Proceed && action()) return true;
    if (outcome == StepOutcome::Crash) crashed = true;
    if (outcome != StepOutcome::Proceed) errno = EIO;
    error = systemError(writeStepName(which));
    return false;
  };

  bool renamed =
      step(WriteStep::OpenTemp,
           [&] {
             // A fresh name each time: two writers never share a temp file.
             fd = ::mkostemp(temp.data(), O_CLOEXEC);
             tempMade = fd >= 0;
             return tempMade;
           }) &&
      step(WriteStep::WriteTemp, [&] { return writeAll(fd, bytes); }) &&
      step(WriteStep::SyncTemp, [&] { return ::fsync(fd) == 0; }) &&
      step(WriteStep::CloseTemp,
           [&] {
             int closed = ::close(fd);
             fd = -1;  // closed even when close reports an error
             return closed == 0;
           }) &&
      step(WriteStep::Rename, [&] { return std::rename(temp.c_str(), target.c_str()) == 0; });

  if (!renamed) {
    // Still open if a step failed before the close ran; the close step sets fd to -1, so it is not
    // closed twice.
    if (fd >= 0) ::close(fd);
    // A simulated crash leaves its temp file behind, as a real one would, for removeStaleTemps to
    // find.
    if (!crashed && tempMade) ::unlink(temp.c_str());
    return false;
  }
  std::filesystem::path directory = target.parent_path();
  // A bare file name has an empty parent path, which means the current directory.
  return step(WriteStep::SyncDirectory, [&] { return syncDirectory(directory.empty() ? "." : directory); });
}

int removeStaleTemps(const std::filesystem::path& target) {
  const std::string prefix = target.filename().string() + kTempMark;
  std::filesystem::path directory = target.parent_path();
  std::error_code error;
  int removed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(directory.empty() ? "." : directory, error)) {
    const std::string name = entry.path().filename().string();
    std::error_code ignored;
    // is_regular_file follows links, so a link to a regular file has to be ruled out separately.
    if (name.compare(0, prefix.size(), prefix) != 0 || !entry.is_regular_file(ignored) || entry.is_symlink(ignored))
      continue;
    if (std::filesystem::remove(entry.path(), ignored)) ++removed;
  }
  return removed;
}

FileRead readWholeFile(const std::filesystem::path& path, std::size_t limit) {
  FileRead result;
  auto refuse = [&](FileRead::Status status, std::string error, int fd) {
    if (fd >= 0) ::close(fd);
    result.status = status;
    result.error = std::move(error);
    return result;
  };
  // O_NONBLOCK: opening a FIFO would otherwise wait for a writer.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // result starts as Missing, so an absent file is returned with no error text.
    if (errno == ENOENT) return result;
    return refuse(FileRead::Status::Unreadable, systemError("open"), -1);
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) return refuse(FileRead::Status::Unreadable, systemError("stat"), fd);
  if (!S_ISREG(info.st_mode)) return refuse(FileRead::Status::Unreadable, "not a regular file", fd);
  if (static_cast<std::size_t>(info.st_size) > limit) return refuse(FileRead::Status::TooLarge, "too large", fd);
  result.bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[16384];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return refuse(FileRead::Status::Unreadable, systemError("read"), fd);
    // Checked again because the file may have grown since fstat. Exactly `limit` bytes pass; one
    // more is refused.
    if (result.bytes.size() + static_cast<std::size_t>(got) > limit)
      return refuse(FileRead::Status::TooLarge, "too large", fd);
    if (got == 0) break;
    result.bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  result.status = FileRead::Status::Read;
  return result;
}

std::optional<std::filesystem::path> setAside(const std::filesystem::path& path, std::string& error) {
  // If .bad-1 exists, link fails with EEXIST and .bad-2 is tried next.
  for (int n = 1; n <= 100000; ++n) {
    std::filesystem::path aside = path;
    aside += ".bad-" + std::to_string(n);
    // link refuses an existing name, so an earlier set-aside is never replaced.
    if (::link(path.c_str(), aside.c_str()) == 0) {
      ::unlink(path.c_str());
      return aside;
    }
    if (errno == EEXIST) continue;
    // No hard links here (some file systems): check, then rename.
    if (errno == EPERM || errno == ENOTSUP || errno == EXDEV) {
      if (::access(aside.c_str(), F_OK) == 0) continue;
      if (std::rename(path.c_str(), aside.c_str()) == 0) return aside;
    }
    error = systemError("set aside");
    return std::nullopt;
  }
  error = "set aside: no free name";
  return std::nullopt;
}

}  // namespace vel
