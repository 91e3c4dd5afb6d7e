#include "content/art_files.h"

#include <string_view>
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
std::string problemOf(const std::filesystem::file_status& status) {
  if (!std::filesystem::exists(status)) return "no such file";
  if (std::filesystem::is_directory(status)) return "a folder, not a file";
  if (!std::filesystem::is_regular_file(status)) return "not a regular file";
  return {};
}

// A name of plain folder and file names ending in .svg ("art/door.svg"):
// joined to a normal folder it is already in normal form.
bool plainSvgName(std::string_view art) {
  if (art.empty() || art.front() == '/') return false;
  for (std::size_t start = 0;;) {
    std::size_t end = art.find('/', start);
    std::string_view part = art.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string_view::npos) return part.size() > 4 && part.ends_with(".svg");
    start = end + 1;
  }
}

}  // namespace

ArtFiles::Checked ArtFiles::check(const std::string& contentFile, const std::string& art) {
  std::string key = contentFile;
  key += '\0';
  key += art;
  auto known = checked_.find(key);
  if (known == checked_.end()) known = checked_.emplace(std::move(key), resolve(contentFile, art)).first;
  return known->second;
}

ArtFiles::Checked ArtFiles::resolve(const std::string& contentFile, const std::string& art) {
  std::string path;
  const std::string& folder = normalFolderOf(contentFile);
  if (folder.starts_with('/') && plainSvgName(art)) {
    path = folder.ends_with('/') ? folder + art : folder + '/' + art;
  } else {
    std::filesystem::path relative(art);
    if (std::string why = pathProblem(relative); !why.empty()) return {{}, art + ": " + why};
    path = (std::filesystem::path(contentFile).parent_path() / relative).lexically_normal().string();
  }
  auto found = problems_.find(path);
  if (found == problems_.end()) found = problems_.emplace(path, fileProblem(path)).first;
  if (!found->second.empty()) return {{}, art + ": " + found->second};
  return {path, {}};
}

const std::string& ArtFiles::normalFolderOf(const std::string& contentFile) {
  auto it = folders_.find(contentFile);
  if (it == folders_.end()) {
    std::string folder = std::filesystem::path(contentFile).parent_path().lexically_normal().string();
    it = folders_.emplace(contentFile, std::move(folder)).first;
  }
  return it->second;
}

std::string ArtFiles::fileProblem(const std::string& path) {
  std::error_code ec;
  return problemOf(std::filesystem::status(path, ec));
}

}  // namespace vel
