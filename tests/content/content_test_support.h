#pragma once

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
      << "' " << l.labelColour << "/" << l.labelSize << "}";
}

// A content file around the given symbols.
inline std::string withSymbols(const std::string& symbols) {
  return R"({"format": "velloran-content", "version": 1, "symbols": {)" + symbols + "}}";
}

// Collects the content errors traced while it lives.
class ContentErrors {
 public:
  ContentErrors() {
    Trace::install();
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
