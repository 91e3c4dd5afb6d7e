#include "content/art_files.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "content/svg_check.h"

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

std::string fileProblem(const std::filesystem::path& path) {
  // The type first: a folder opens as a stream that reads nothing, a FIFO
  // would wait for a writer.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) return "no such file";
  if (std::filesystem::is_directory(status)) return "a folder, not a file";
  if (!std::filesystem::is_regular_file(status)) return "not a regular file";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot be opened";
  std::ostringstream text;
  text << in.rdbuf();
  if (!in && !in.eof()) return "cannot be read";
  std::string why = svgProblem(text.str());
  return why.empty() ? why : "not a drawable SVG file: " + why;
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
