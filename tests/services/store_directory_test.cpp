#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/data_folder_lock.h"
#include "runtime/memory_store.h"
#include "runtime/store_directory.h"
#include "temp_dir.h"

namespace vel {
namespace {

using testing::TempDir;

TEST(StoreDirectory, OpensOneStorePerNameAndFlushesThemAll) {
  TempDir dir;
  {
    StoreDirectory stores(dir / "nested" / "data");
    Store& one = stores.open("VelLoran1");
    EXPECT_EQ(&stores.open("VelLoran1"), &one);
    one.set("a", std::int64_t{1});
    stores.open("VelLoran3").set("c", std::int64_t{3});
    EXPECT_TRUE(stores.flushAll());
  }
  // The first directory object is gone, so these contents come from the files. VelLoran2 was not
  // opened before and starts empty.
  StoreDirectory again(dir / "nested" / "data");
  EXPECT_EQ(again.open("VelLoran1").keys(), (std::vector<std::string>{"a"}));
  EXPECT_EQ(again.open("VelLoran2").size(), 0u);
  EXPECT_EQ(again.open("VelLoran3").keys(), (std::vector<std::string>{"c"}));
}

TEST(StoreDirectory, FlushAllGoesOnPastAFailureAndReportsIt) {
  TempDir dir;
  StoreDirectory stores(dir.path());
  stores.open("../outside").set("x", true);  // memory only: cannot be kept
  stores.open("VelLoran1").set("y", true);
  EXPECT_FALSE(stores.flushAll());
  EXPECT_EQ(StoreDirectory(dir.path()).open("VelLoran1").keys(), (std::vector<std::string>{"y"}));
  // Joined to the directory, the name "../outside" would lead to this file beside it.
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "outside.json"));
}

TEST(StoreDirectory, DataDirectoryComesFromTheEnvironmentWhenSet) {
  const char* saved = std::getenv("VELLORAN_DATA_DIR");
  // Copied before the loop, because setenv and unsetenv may invalidate the pointer that getenv
  // returned.
  std::string savedValue = saved ? saved : "";
  struct Case {
    const char* environment;  // nullptr: unset
    const char* expected;
  };
  // An empty variable counts as unset: both fall back to the argument.
  for (const Case& c : {Case{nullptr, "/front/end"}, Case{"", "/front/end"}, Case{"/from/env", "/from/env"}}) {
    if (c.environment)
      setenv("VELLORAN_DATA_DIR", c.environment, 1);
    else
      unsetenv("VELLORAN_DATA_DIR");
    EXPECT_EQ(StoreDirectory::dataDirectory("/front/end"), c.expected);
  }
  // The environment is shared by the whole process, so later tests must find it as it was; a
  // variable that was unset is unset again, not left empty.
  if (saved)
    setenv("VELLORAN_DATA_DIR", savedValue.c_str(), 1);
  else
    unsetenv("VELLORAN_DATA_DIR");
}

TEST(DataFolderLock, OneHolderAtATimeAndFreedWithIt) {
  TempDir dir;
  using Outcome = DataFolderLock::Outcome;
  {
    DataFolderLock first(dir / "data");
    EXPECT_EQ(first.outcome(), Outcome::Held);
    DataFolderLock second(dir / "data");
    EXPECT_EQ(second.outcome(), Outcome::InUse);
    EXPECT_EQ(DataFolderLock(dir / "other").outcome(), Outcome::Held);
  }
  EXPECT_EQ(DataFolderLock(dir / "data").outcome(), Outcome::Held);
}

TEST(MemoryStoreFactory, KeepsStoresApartAndCountsFlushes) {
  MemoryStoreFactory stores;
  MemoryStore& one = stores.open("VelLoran1");
  EXPECT_EQ(&stores.open("VelLoran1"), &one);
  one.set("a", std::int64_t{1});
  EXPECT_EQ(stores.open("VelLoran2").size(), 0u);
  EXPECT_TRUE(one.unflushedChanges());
  EXPECT_TRUE(stores.flushAll());
  // The count belongs to the store, though the flush was asked of the factory.
  EXPECT_EQ(one.flushCount(), 1);
  EXPECT_FALSE(one.unflushedChanges());
}

}  // namespace
}  // namespace vel
