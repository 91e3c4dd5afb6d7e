/*
 * Holds a data folder for one holder at a time by an flock on a file inside it, taken without
 * waiting and released when the destructor closes the descriptor.
 */
#include "runtime/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace vel {

DataFolderLock::DataFolderLock(const std::filesystem::path& directory) : file_(directory / "velloran.lock") {
  std::error_code made;
  // A failure here is not reported itself; it shows when open fails.
  std::filesystem::create_directories(directory, made);
  fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    error_ = std::strerror(errno);
    return;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    outcome_ = Outcome::Held;
    return;
  }
  // errno is read before close, which may change it.
  outcome_ = errno == EWOULDBLOCK ? Outcome::InUse : Outcome::NoLock;
  error_ = std::strerror(errno);
  ::close(fd_);
  fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace vel
