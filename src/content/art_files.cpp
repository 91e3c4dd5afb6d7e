#include "content/art_files.h"

#include <system_error>

namespace vel {
namespace {

// Art stays inside the content's own folder: no absolute paths, no way up.
std::string pathProblem(const std::filesystem::path& art) {
  if (art.empty()) return "empty file name";
  if (art.is_absolute() || art.has_root_name()) return "must be relative to the content file";
  for (const auto& part : art) {
    if (part == "..") return "must not leave the content file's folder";
  }
  if (art.extension() != ".svg") return "not an .svg file";
  return {};
}

// Only whether the file is there: reading and parsing every picture would
// cost each start more than all the rest of loading. Whether each one is a
// drawable SVG is a test over all the content (see svg_check.h).
std::string fileProblem(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return "no such file";
  if (!std::filesystem::is_regular_file(status)) return "not a file";
  return {};
}

}  // namespace

ArtFiles::Checked ArtFiles::check(const std::filesystem::path& contentFile, const std::string& art) {
  std::filesystem::path relative(art);
  if (std::string why = pathProblem(relative); !why.empty()) return {{}, art + ": " + why};
  std::string path = (contentFile.parent_path() / relative).lexically_normal().string();
  auto found = problems_.find(path);
  if (found == problems_.end()) found = problems_.emplace(path, fileProblem(path)).first;
  if (!found->second.empty()) return {{}, art + ": " + found->second};
  return {path, {}};
}

}  // namespace vel
