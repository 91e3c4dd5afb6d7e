/*
 * Gives a test its own directory on disk, and reads and writes whole files in binary mode so that
 * the bytes stay as they are. The directory goes away with its TempDir, so that object has to
 * outlive whatever uses the path.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vel::testing {

// A fresh directory per test, removed with everything in it afterwards.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vel-services-XXXXXX").string();
    // mkdtemp replaces the six X in place and creates the directory, so it needs a writable
    // buffer.
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ignored;
    // The overload with an error code does not throw for a failed removal, which matters in a
    // destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the directory while the original still uses it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  // Replaces earlier contents. The temporary stream closes at the end of the statement, so the
  // file can be read right after the call.
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace vel::testing
