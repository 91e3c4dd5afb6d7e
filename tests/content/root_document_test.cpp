// The game does not start without its root document: its content file missing,
// empty, or not defining it is a load error that names the file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/game.h"
#include "runtime/device.h"
#include "runtime/fake_ads.h"
#include "runtime/links.h"
#include "runtime/memory_store.h"
#include "runtime/network.h"
#include "runtime/recording_sound.h"
#include "services/temp_dir.h"

namespace vel {
namespace {

namespace fs = std::filesystem;

TEST(RootDocument, MissingOrEmptyStopsTheStartNamingItsFile) {
  struct Case {
    const char* what;
    const char* bytes;  // nullptr: the file is gone
  };
  const Case cases[] = {
      {"missing", nullptr},
      {"empty", ""},
      {"without the root symbol", R"({"format": "velloran-content", "version": 1, "symbols": {}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir assets;
    // The real content, all but the root document's file.
    const fs::path root = assets / "shell.json";
    for (const auto& entry : fs::directory_iterator(VELLORAN_ASSETS_DIR)) {
      if (entry.path().filename() != root.filename()) fs::create_symlink(entry.path(), assets / entry.path().filename());
    }
    if (c.bytes) std::ofstream(root, std::ios::binary) << c.bytes;
    RecordingSound sound;
    MemoryStoreFactory stores;
    RecordingLinks links;
    SettableNetwork network;
    FakeAds ads;
    HeadlessDevice device;
    Game game(Platform{sound, stores, links, network, ads, device}, assets.path());
    EXPECT_FALSE(game.loaded());
    EXPECT_THAT(game.loadErrors(), ::testing::Contains(::testing::HasSubstr(root.string())));
  }
}

}  // namespace
}  // namespace vel
