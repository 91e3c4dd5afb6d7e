#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/behaviour_registry.h"
#include "content/load_result.h"
#include "display/clip.h"
#include "display/timeline.h"

namespace vel {

// A content file already in memory: its name (for messages) and its text.
struct ContentSource {
  std::string name;
  std::string text;
};

// Holds every loaded symbol's timeline and creates instances by symbol name:
// the behaviour class registered for the symbol, or a plain Clip. Timeline
// children that name a symbol are created through the library too.
//
// Load the files that refer to each other in one call: child symbols are
// resolved against everything loaded once the call has read all its files.
class SymbolLibrary {
 public:
  explicit SymbolLibrary(std::shared_ptr<const BehaviourRegistry> behaviours = nullptr);
  ~SymbolLibrary();
  SymbolLibrary(SymbolLibrary&&) noexcept;
  SymbolLibrary& operator=(SymbolLibrary&&) noexcept;

  // Every *.json directly in the directory, in name order.
  LoadResult loadDirectory(const std::filesystem::path& directory);
  LoadResult loadFiles(const std::vector<std::filesystem::path>& files);
  LoadResult loadSources(const std::vector<ContentSource>& sources);
  // The *.json files directly in a directory, in name order; none if it does not exist.
  static std::vector<std::filesystem::path> contentFilesIn(const std::filesystem::path& directory);

  // nullptr, with a content error traced, for a symbol no file defines.
  std::shared_ptr<Clip> create(const std::string& symbol) const;

  bool has(const std::string& symbol) const;
  std::shared_ptr<const Timeline> timeline(const std::string& symbol) const;
  // The file that defines the symbol, or empty.
  std::string fileOf(const std::string& symbol) const;
  std::vector<std::string> symbols() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace vel
