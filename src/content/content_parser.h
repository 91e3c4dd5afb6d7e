#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "display/timeline.h"

namespace vel {

// The envelope every content file starts with.
inline constexpr const char* kContentFormat = "velloran-content";
inline constexpr int kContentVersion = 1;

struct ParsedContent {
  // The symbols that read without error, with no factory set yet.
  std::vector<std::shared_ptr<Timeline>> timelines;
  // Every symbol name the file defines, the malformed ones too, so that a
  // reference to a malformed symbol is not reported a second time as unknown.
  std::vector<std::string> defined;
  std::vector<std::string> errors;
};

class ArtFiles;

// Reads one content file's text; `fileName` starts every message and is the
// path that looks' art is relative to. Child symbols are not resolved here:
// other files may define them.
ParsedContent parseContent(std::string_view text, const std::string& fileName, ArtFiles& art);

}  // namespace vel
