#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>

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
  Checked check(const std::string& contentFile, const std::string& art);

 private:
  Checked resolve(const std::string& contentFile, const std::string& art);
  const std::string& normalFolderOf(const std::string& contentFile);
  static std::string fileProblem(const std::string& path);

  // Many looks name the same picture: each (content file, art) is resolved once.
  std::unordered_map<std::string, Checked> checked_;
  std::unordered_map<std::string, std::string> folders_;  // content file -> its folder in normal form
  std::map<std::string, std::string> problems_;  // path -> problem, for files already looked for
};

}  // namespace vel
