// Flushing a level's store: what the game does on every save, e.g. when the
// app goes to the background. Includes the file and directory syncs.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "runtime/file_store.h"

namespace {

void fillMixed(vel::Store& store, int keys) {
  for (int i = 0; i < keys; ++i) {
    std::string key = "item" + std::to_string(i) + "_taken";
    switch (i % 6) {
      case 0: store.set(key, i % 4 == 0); break;
      case 1: store.set(key, std::int64_t{i} * 37); break;
      case 2: store.set(key, i * 0.25); break;
      case 3: store.set(key, "text value " + std::to_string(i)); break;
      case 4: store.set(key, vel::List{std::int64_t{i}, std::int64_t{i + 1}, std::string("md3"), 1.5, true}); break;
      default: store.set(key, std::monostate{}); break;
    }
  }
}

void BM_FlushStoreOf250Keys(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "vel-bench-XXXXXX").string();
  std::filesystem::path dir = mkdtemp(pattern.data());
  {
    vel::FileStore store(dir, "VelLoran1");
    fillMixed(store, 250);
    std::int64_t tick = 0;
    for (auto _ : state) {
      store.set("item1_taken", ++tick);  // one change, so the flush writes
      if (!store.flush()) state.SkipWithError("flush failed");
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_FlushStoreOf250Keys)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
