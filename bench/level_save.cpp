// Saving and resuming level 1 (193 keys): what home-yes and the background
// cost (the save with its flush to disk) and what the resume button costs (the load).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/level_document.h"
#include "levels/level1/my_var1.h"
#include "game/game.h"
#include "runtime/device.h"
#include "runtime/fake_ads.h"
#include "runtime/links.h"
#include "runtime/network.h"
#include "runtime/recording_sound.h"
#include "runtime/store_directory.h"

namespace {

// Level 1's document in a headless game whose stores live in a fresh temporary directory.
class SavedLevel {
 public:
  SavedLevel()
      : directory_(makeDirectory()),
        stores_(directory_),
        game_(vel::Platform{sound_, stores_, links_, network_, ads_, device_}, VELLORAN_ASSETS_DIR) {
    made_ = game_.library().create("Velloran1");
    level_ = dynamic_cast<vel::LevelDocument*>(made_.get());
    if (!level_) return;
    level_->once = true;  // as after the run's first scene
    level_->array = {5, 12, 3, 40};
    level_->min = "03";
    level_->sec = "12";
    for (const vel::StaticEntry& entry : vel::MyVar1::statics().entries())
      if (auto* flag = std::get_if<bool*>(&entry.target)) **flag = entry.name.size() % 2 == 0;
  }
  ~SavedLevel() {
    made_.reset();
    std::filesystem::remove_all(directory_);
  }

  vel::LevelDocument* level() const { return level_; }
  vel::FileStore& store() { return stores_.open("VelLoran1"); }

 private:
  static std::filesystem::path makeDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vel-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
  }

  std::filesystem::path directory_;
  vel::RecordingSound sound_;
  vel::StoreDirectory stores_;
  vel::RecordingLinks links_;
  vel::SettableNetwork network_;
  vel::FakeAds ads_;
  vel::HeadlessDevice device_;
  vel::Game game_;
  std::shared_ptr<vel::Clip> made_;
  vel::LevelDocument* level_ = nullptr;
};

void BM_SaveLevelOneWithFlush(benchmark::State& state) {
  SavedLevel saved;
  if (!saved.level()) return state.SkipWithError("no level document");
  for (auto _ : state) {
    ++saved.level()->score;  // a change, so the flush writes the file
    saved.level()->saveFun();
  }
  if (saved.store().size() != 193) state.SkipWithError("the save does not hold level 1's 193 keys");
}

void BM_LoadLevelOne(benchmark::State& state) {
  SavedLevel saved;
  if (!saved.level()) return state.SkipWithError("no level document");
  saved.level()->saveFun();
  for (auto _ : state) {
    saved.level()->loadFun();
    benchmark::DoNotOptimize(saved.level()->score);
  }
}

}  // namespace

BENCHMARK(BM_SaveLevelOneWithFlush)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadLevelOne)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
