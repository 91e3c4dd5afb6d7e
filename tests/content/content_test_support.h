/*
 * Helpers for the content tests: a printer for looks, a wrapper that turns symbol definitions into
 * a whole content file, a temporary directory and a collector of traced errors. The last two undo
 * their work in their destructors and cannot be copied, since a copy would remove the same
 * directory or listener twice.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "display/look.h"
#include "runtime/trace.h"

namespace vel {

// Readable failures for looks.
inline void PrintTo(const Look& l, std::ostream* os) {
  *os << "{shape " << int(l.shape) << " at " << l.x << "," << l.y << " size " << l.width << "x" << l.height
      << " fill " << (l.fill ? std::to_string(*l.fill) : "none") << " outline "
      << (l.outline ? std::to_string(*l.outline) : "none") << "/" << l.outlineWidth << " label '" << l.label
      << "' " << l.labelColour << "/" << l.labelSize << " art '" << l.art << "'}";
}

// A content file around the given symbols.
inline std::string withSymbols(const std::string& symbols) {
  // Pass the inside of the symbols object without its outer braces, for example "A": {}, "B": {}.
  return R"({"format": "velloran-content", "version": 1, "symbols": {)" + symbols + "}}";
}

// A directory of its own, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vel-content-XXXXXX").string();
    // mkdtemp replaces the six X's in place with a unique ending, so it needs the string's own
    // writable buffer.
    path = mkdtemp(pattern.data());
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  // `name` may hold folders; they are made.
  void write(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories((path / name).parent_path());
    std::ofstream(path / name) << text;
  }
  std::filesystem::path path;
};

// Collects the content errors traced while it lives.
class ContentErrors {
 public:
  ContentErrors() {
    Trace::install();
    // The listener holds this object's address, so it must be removed before the object goes.
    id_ = Trace::addListener([this](const std::string& channel, const std::string& message) {
      if (channel == "content") lines.push_back(message);
    });
  }
  ~ContentErrors() { Trace::removeListener(id_); }
  ContentErrors(const ContentErrors&) = delete;
  ContentErrors& operator=(const ContentErrors&) = delete;

  std::vector<std::string> lines;

 private:
  int id_;
};

}  // namespace vel
