// Where the game looks for its assets: beside an installed executable first,
// then the source tree it was built from, and a clear error naming both.
#include "app/app_paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace vel {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder tree under the system's temporary directory. The test's name is
// part of the folder's name, so two tests of this fixture running at the same time in separate
// processes do not delete each other's files.
class AssetDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("velloran_paths_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that ended before TearDown may have left.
    fs::remove_all(root);
    fs::create_directories(root / "prefix" / "bin");
  }
  void TearDown() override { fs::remove_all(root); }
  // This one file is enough for a folder to be taken as the assets folder.
  void fill(const fs::path& folder) {
    fs::create_directories(folder);
    std::ofstream(folder / "level_common.json") << "{}";
  }

  fs::path root;
  // Relative to the executable's folder: prefix/bin with this appended means
  // prefix/share/velloran/assets. Paths compare by their text, so the tests also require a result
  // and a message without the "..".
  const fs::path installed = "../share/velloran/assets";
};

TEST_F(AssetDirectoryTest, PrefersTheInstalledFolderAndFallsBackToTheSourceTree) {
  fill(root / "source");
  EXPECT_EQ(findAssetDirectory(root / "prefix" / "bin", installed, root / "source"), root / "source");
  // The source folder stays filled, so the second result shows precedence and not mere presence.
  fill(root / "prefix" / "share" / "velloran" / "assets");
  EXPECT_EQ(findAssetDirectory(root / "prefix" / "bin", installed, root / "source"),
            root / "prefix" / "share" / "velloran" / "assets");
}

TEST_F(AssetDirectoryTest, AFolderWithoutTheContentIsNotTakenAndTheErrorNamesWhereItLooked) {
  // Present but empty, as after a partial copy.
  fs::create_directories(root / "prefix" / "share" / "velloran" / "assets");
  try {
    findAssetDirectory(root / "prefix" / "bin", installed, root / "source");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    std::string message = e.what();
    EXPECT_NE(message.find("assets folder is missing"), std::string::npos) << message;
    EXPECT_NE(message.find((root / "prefix" / "share" / "velloran" / "assets").string()), std::string::npos) << message;
    EXPECT_NE(message.find((root / "source").string()), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace vel
