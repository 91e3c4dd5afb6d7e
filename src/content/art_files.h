#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace vel {

// The picture files that looks name. A look's `art` is a path relative to the
// directory of the content file that names it; each file is looked for once
// per load however many looks share it.
class ArtFiles {
 public:
  struct Checked {
    std::string path;     // the file to draw, or empty when there is a problem
    std::string problem;  // why it cannot be drawn, or empty
  };

  // `contentFile` is the path of the file that names `art`.
  Checked check(const std::filesystem::path& contentFile, const std::string& art);

 private:
  std::map<std::string, std::string> problems_;  // path -> problem, for files already read
};

}  // namespace vel
