// Loading every content file the game has, as the app does at start (target:
// under 10 ms; 35.6 ms when every picture was parsed at each load and the
// files were read one after another). While assets/ holds no content yet, a
// synthetic set the size of the finished game is loaded instead so the figure
// means something. bench/compare_with.sh runs it beside an older build.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "content/symbol_library.h"

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

constexpr int kFiles = 3;
constexpr int kSymbolsPerFile = 300;

std::string colour(int i) {
  char text[8];
  // The unsigned product wraps modulo 2^32 and the mask keeps its low 24 bits, so index 0 gives
  // #000000 and 1 gives #3779B1. Seven characters and the terminator fill the buffer exactly.
  std::snprintf(text, sizeof text, "#%06X", (i * 2654435761u) & 0xFFFFFF);
  return text;
}

// A symbol like a level's: a few frames and labels, a look that changes, and
// children of every kind, some nesting symbols defined earlier.
json syntheticSymbol(int file, int index) {
  const int frames = 1 + index % 12;
  json s = {{"totalFrames", frames},
            {"look", {{"width", 40 + index % 50}, {"height", 30}, {"fill", colour(index)}, {"outline", "#000000"},
                      {"label", "S" + std::to_string(index)}}}};
  json labels = json::object();
  // Every fourth frame from 1 gets a label: 12 frames give stage1, stage5 and stage9, and a
  // one-frame symbol still has stage1.
  for (int f = 1; f <= frames; f += 4) labels["stage" + std::to_string(f)] = f;
  s["labels"] = labels;
  if (index % 3 == 0) {
    json fills = json::array();
    for (int f = 0; f < frames; ++f) fills.push_back(colour(index + f));
    s["frameFills"] = fills;
    s["frameNumberLabel"] = true;
    s["look"].erase("fill");
    s["look"].erase("label");
  } else if (frames > 1) {
    // The key is the last frame, so index 1, with 2 frames, changes its look on frame 2. The null
    // fill is written out as JSON null, not left out.
    s["frameLooks"] = {{std::to_string(frames), {{"fill", nullptr}, {"label", "done"}}}};
  }
  json children = json::array();
  // The c < index bound leaves symbol 0 without nested symbols and keeps the modulo below from
  // dividing by zero. As c * 7 % index is at most index - 1, the target is always a lower index
  // and no symbol can contain itself: index 10 nests S9, S2 and S5.
  for (int c = 0; c < 3 && c < index; ++c) {
    children.push_back({{"name", "part" + std::to_string(c)},
                        {"symbol", "F" + std::to_string(file) + "S" + std::to_string(index - 1 - c * 7 % index)},
                        {"x", 10 * c},
                        {"y", 5 * c},
                        {"frames", {{"first", 1}, {"last", frames}}}});
  }
  children.push_back({{"name", "back"}, {"look", {{"width", 100}, {"height", 60}, {"fill", "#DDDDDD"}}}});
  children.push_back({{"name", "badge"},
                      {"look", {{"shape", "ellipse"}, {"width", 12}, {"height", 12}, {"fill", "#FF0000"}}},
                      {"alpha", 0.5},
                      {"visible", index % 2 == 0}});
  children.push_back({{"name", "caption"},
                      {"text", {{"text", "Item " + std::to_string(index)}, {"width", 120}, {"size", 12}}},
                      {"scaleX", 1.5},
                      {"rotation", 15}});
  s["children"] = children;
  return s;
}

// Writes the synthetic files once; removes them when the program ends.
struct SyntheticContent {
  fs::path directory;
  SyntheticContent() {
    std::string pattern = (fs::temp_directory_path() / "vel-bench-content-XXXXXX").string();
    // mkdtemp overwrites the X characters in place, so the pattern must be a writable string and
    // is copied to directory only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary directory");
    directory = pattern;
    for (int file = 0; file < kFiles; ++file) {
      json symbols = json::object();
      for (int i = 0; i < kSymbolsPerFile; ++i) {
        // The file number keeps names distinct across files. The default json object sorts its
        // keys, so F0S10 is written before F0S9, which it nests: references can point forward in
        // the text.
        symbols["F" + std::to_string(file) + "S" + std::to_string(i)] = syntheticSymbol(file, i);
      }
      json content = {{"format", "velloran-content"}, {"version", 1}, {"symbols", symbols}};
      std::ofstream(directory / ("level" + std::to_string(file) + ".json")) << content.dump(2);
    }
  }
  ~SyntheticContent() { fs::remove_all(directory); }
};

void BM_LoadAllContent(benchmark::State& state) {
  fs::path directory = VELLORAN_ASSETS_DIR;
  std::string what = "assets/";
  if (vel::SymbolLibrary::contentFilesIn(directory).empty()) {
    // Static, so repetitions share one set of files, written outside the timed loop.
    static SyntheticContent synthetic;
    directory = synthetic.directory;
    what = "synthetic: " + std::to_string(kFiles) + " files x " + std::to_string(kSymbolsPerFile) + " symbols";
  }
  std::size_t symbols = 0;
  for (auto _ : state) {
    // Each iteration starts from an empty library, whose construction and destruction count in the
    // time.
    vel::SymbolLibrary library;
    vel::LoadResult result = library.loadDirectory(directory);
    if (!result.ok()) {
      state.SkipWithError(result.errors.front().c_str());
      return;
    }
    symbols = library.symbols().size();
    benchmark::DoNotOptimize(library);
  }
  state.SetLabel(what);
  state.counters["symbols"] = static_cast<double>(symbols);
}

BENCHMARK(BM_LoadAllContent)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
