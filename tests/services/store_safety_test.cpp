#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "runtime/file_store.h"
#include "runtime/store_codec.h"
#include "temp_dir.h"
#include "trace_capture.h"

namespace vel {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::TempDir;
using testing::TraceCapture;
using testing::writeFile;

// A store with one flushed file on disk, and a hook that can break one step.
class FlushFault : public ::testing::Test {
 protected:
  // Leaves a score of 100 on disk and keeps the exact bytes, so that a test can tell whether a
  // later flush replaced them.
  void SetUp() override {
    FileStore first(dir.path(), "VelLoran1");
    first.set("score", std::int64_t{100});
    ASSERT_TRUE(first.flush());
    oldBytes = readFile(file());
  }

  // The hook answers with the given outcome at one step and Proceed at the others. It captures by
  // copy because it lives on in the returned store after this call has ended.
  FileStore storeWithFault(WriteStep step, StepOutcome outcome) {
    return FileStore(dir.path(), "VelLoran1", [=](WriteStep now) { return now == step ? outcome : StepOutcome::Proceed; });
  }

  fs::path file() const { return dir / "VelLoran1.json"; }
  // Whether a flush's temp file is left in the folder.
  bool tempLeft() const {
    for (const auto& entry : fs::directory_iterator(dir.path()))
      if (entry.path().filename().string().rfind("VelLoran1.json.tmp", 0) == 0) return true;
    return false;
  }

  TempDir dir;
  // The bytes expected on disk at the moment; a test that rewrites the file must refresh them.
  std::string oldBytes;
};

// Rename itself belongs in the list: a fault at that step takes the place of the rename, so the
// old file is still there.
const WriteStep kStepsBeforeRename[] = {WriteStep::OpenTemp, WriteStep::WriteTemp, WriteStep::SyncTemp,
                                        WriteStep::CloseTemp, WriteStep::Rename};

TEST_F(FlushFault, CrashBeforeTheRenameLeavesTheOldFileWhole) {
  for (WriteStep step : kStepsBeforeRename) {
    SCOPED_TRACE(writeStepName(step));
    {
      FileStore store = storeWithFault(step, StepOutcome::Crash);
      store.set("score", std::int64_t{999});
      EXPECT_FALSE(store.flush());
    }
    EXPECT_EQ(readFile(file()), oldBytes);
    // Whatever the crash left is not taken for the store, and is cleaned up.
    TraceCapture trace("store");
    FileStore reopened(dir.path(), "VelLoran1");
    EXPECT_EQ(reopened.get("score"), Value(std::int64_t{100}));
    EXPECT_FALSE(tempLeft());
    EXPECT_EQ(trace.any("temp"), step != WriteStep::OpenTemp);
  }
}

TEST_F(FlushFault, FailedStepReportsFalseAndLaterFlushSucceeds) {
  struct Case {
    WriteStep step;
    bool fileReplaced;  // a failed directory sync comes after the rename
  };
  const Case cases[] = {{WriteStep::OpenTemp, false}, {WriteStep::WriteTemp, false}, {WriteStep::SyncTemp, false},
                        {WriteStep::CloseTemp, false}, {WriteStep::Rename, false}, {WriteStep::SyncDirectory, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(writeStepName(c.step));
    bool broken = true;
    FileStore store(dir.path(), "VelLoran1", [&](WriteStep now) {
      return broken && now == c.step ? StepOutcome::Fail : StepOutcome::Proceed;
    });
    store.set("score", std::int64_t{200});
    TraceCapture trace("store");
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(trace.any("cannot save"));
    EXPECT_FALSE(tempLeft());
    EXPECT_EQ(readFile(file()) == oldBytes, !c.fileReplaced);
    // The change is still pending: the next flush writes it.
    broken = false;
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(FileStore(dir.path(), "VelLoran1").get("score"), Value(std::int64_t{200}));
    // Back to the starting file for the next case.
    store.set("score", std::int64_t{100});
    ASSERT_TRUE(store.flush());
    oldBytes = readFile(file());
  }
}

// A file size limit fails the write as a full disk would, root or not.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    savedSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedSignal_);
  }

 private:
  rlimit saved_{};
  void (*savedSignal_)(int) = nullptr;
};

TEST_F(FlushFault, RealSystemFailureKeepsTheOldFileAndTheNextSaveRetries) {
  FileStore store(dir.path(), "VelLoran1");
  store.set("score", std::string(8192, 'x'));
  {
    FileSizeLimit limit(4096);
    EXPECT_FALSE(store.flush());
  }
  EXPECT_EQ(readFile(file()), oldBytes);
  EXPECT_FALSE(tempLeft());
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(FileStore(dir.path(), "VelLoran1").get("score"), Value(std::string(8192, 'x')));
}

TEST_F(FlushFault, FailedFlushAndSetAsideAreReportedOnStderr) {
  struct Case {
    const char* what;
    std::function<void()> fault;
    std::vector<std::string> said;
  };
  const Case cases[] = {
      {"failed flush",
       [&] {
         FileStore store = storeWithFault(WriteStep::WriteTemp, StepOutcome::Fail);
         store.set("score", std::int64_t{5});
         store.flush();
       },
       {file().string(), "write temp", "Input/output error"}},
      {"set aside",
       [&] {
         writeFile(file(), "not a save");
         FileStore store(dir.path(), "VelLoran1");
       },
       {file().string(), "not JSON", "set aside as VelLoran1.json.bad-1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::testing::internal::CaptureStderr();
    c.fault();
    const std::string said = ::testing::internal::GetCapturedStderr();
    for (const std::string& words : c.said) EXPECT_THAT(said, ::testing::HasSubstr(words));
  }
}

// Two writers of one store (two copies of the game) whose flushes overlap: the
// second one's whole flush runs while the first is writing its temp file.
TEST_F(FlushFault, OverlappingFlushesNeverTearTheFile) {
  FileStore second(dir.path(), "VelLoran1");
  second.set("score", std::string(4096, 'b'));
  bool overlapped = false;
  FileStore first(dir.path(), "VelLoran1", [&](WriteStep now) {
    if (now == WriteStep::WriteTemp && !overlapped) {
      overlapped = true;
      EXPECT_TRUE(second.flush());
    }
    return StepOutcome::Proceed;
  });
  first.set("score", std::int64_t{1});
  EXPECT_TRUE(first.flush());
  TraceCapture trace("store");
  EXPECT_EQ(FileStore(dir.path(), "VelLoran1").get("score"), Value(std::int64_t{1}));
  EXPECT_FALSE(trace.any("set aside"));
}

TEST_F(FlushFault, WhatLiesAtATempFileNameNeverBlocksAFlush) {
  // Directories that cannot be removed, at the names a temp file may take.
  for (const char* name : {"VelLoran1.json.tmp", "VelLoran1.json.tmp-000000"}) {
    fs::create_directories(dir / name / "inside");
  }
  writeFile(dir / "VelLoran1.json.tmp-leftover", "half a flush");
  FileStore store(dir.path(), "VelLoran1");
  EXPECT_FALSE(fs::exists(dir / "VelLoran1.json.tmp-leftover"));
  for (std::int64_t score : {1, 2}) {
    store.set("score", score);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(FileStore(dir.path(), "VelLoran1").get("score"), Value(score));
  }
}

TEST_F(FlushFault, RemovedDirectoryReportsFalse) {
  FileStore store(dir.path(), "VelLoran1");
  // Removed after the store was opened, so it is the flush that meets the missing directory.
  fs::remove_all(dir.path());
  store.set("score", std::int64_t{300});
  EXPECT_FALSE(store.flush());
  store.clear();  // traced, not fatal
  // clear empties the values in memory even when it cannot write the file.
  EXPECT_EQ(store.size(), 0u);
}

// A valid file with a matching checksum, the base for the cases that damage a single spot.
std::string goodFile() {
  return encodeStoreFile({{"score", std::int64_t{123456789}}, {"flag", true}});
}

// Changes the first occurrence only. The text must contain it: otherwise find returns npos and
// replace throws, so a case cannot run on undamaged bytes by mistake.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

TEST(UnreadableStoreFile, IsSetAsideAndTheStoreOpensEmpty) {
  const std::string good = goodFile();
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The cases run from no bytes at all to well-formed JSON of the wrong shape. In "changed value"
  // one digit of 123456789 differs and the file still parses, so the checksum has to give it away.
  const Case cases[] = {
      {"empty", ""},
      {"not JSON", "this is not a save"},
      {"truncated", good.substr(0, good.size() / 2)},
      {"invalid UTF-8", "\xff\xfe\x00\x01garbage"},
      {"changed value", replaced(good, "123456789", "123456780")},
      {"changed checksum", replaced(good, "\"checksum\":\"", "\"checksum\":\"0")},
      {"foreign JSON", R"({"score": 5, "flag": true})"},
      {"top-level array", R"([1, 2, 3])"},
      {"other format name", replaced(good, std::string(kStoreFormat), "other-store")},
      {"newer version", replaced(good, "\"version\":1", "\"version\":2")},
      {"untyped value", R"({"format":"velloran-store","version":1,"checksum":"0","content":{"a":5}})"},
      {"wrong payload type", R"({"format":"velloran-store","version":1,"checksum":"0","content":{"a":["int","5"]}})"},
      {"nested list", R"({"format":"velloran-store","version":1,"checksum":"0","content":{"a":["list",[["list",[]]]]}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new directory for each case, so the set-aside file gets the number 1 each time.
    TempDir dir;
    writeFile(dir / "VelLoran1.json", c.bytes);
    TraceCapture trace("store");
    FileStore store(dir.path(), "VelLoran1");
    EXPECT_EQ(store.size(), 0u);
    EXPECT_TRUE(trace.any("set aside as VelLoran1.json.bad-1"));
    EXPECT_EQ(readFile(dir / "VelLoran1.json.bad-1"), c.bytes);
    EXPECT_FALSE(fs::exists(dir / "VelLoran1.json"));
    // The store is usable at once.
    store.set("fresh", true);
    EXPECT_TRUE(store.flush());
    // One key only: nothing from the damaged file is carried into the new one.
    EXPECT_EQ(FileStore(dir.path(), "VelLoran1").size(), 1u);
  }
}

// Open files limited to those open now: the next open fails as with too many files.
class OpenFileLimit {
 public:
  OpenFileLimit() {
    getrlimit(RLIMIT_NOFILE, &saved_);
    int lowestFree = ::dup(0);
    ::close(lowestFree);
    rlimit limited = saved_;
    limited.rlim_cur = static_cast<rlim_t>(lowestFree);
    setrlimit(RLIMIT_NOFILE, &limited);
  }
  ~OpenFileLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }

 private:
  rlimit saved_{};
};

// A file that cannot be opened or is not a regular file may be a good save out
// of reach for now: it is left as it is, never written over, and reported.
TEST(UnopenableStoreFile, IsLeftAsItIsAndReported) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    bool tooManyFiles;
    const char* reason;
  };
  const Case cases[] = {
      // No writer: an open that waits for one never returns.
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, false, "not a regular file"},
      {"directory", [](const fs::path& p) { fs::create_directories(p / "inside"); }, false, "not a regular file"},
      {"too many open files", [](const fs::path& p) { writeFile(p, goodFile()); }, true, "Too many open files"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path path = dir / "VelLoran1.json";
    c.make(path);
    const auto type = fs::symlink_status(path).type();
    ::testing::internal::CaptureStderr();
    std::optional<FileStore> store;
    if (c.tooManyFiles) {
      OpenFileLimit limit;
      store.emplace(dir.path(), "VelLoran1");
    } else {
      store.emplace(dir.path(), "VelLoran1");
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(store->size(), 0u);
    EXPECT_THAT(said, ::testing::HasSubstr(path.string()));
    EXPECT_THAT(said, ::testing::HasSubstr(c.reason));
    store->set("fresh", true);
    EXPECT_FALSE(store->flush());
    store->clear();
    EXPECT_EQ(fs::symlink_status(path).type(), type);
    EXPECT_FALSE(fs::exists(dir / "VelLoran1.json.bad-1"));
    if (c.tooManyFiles) {
      EXPECT_EQ(FileStore(dir.path(), "VelLoran1").get("score"), Value(std::int64_t{123456789}));
    }
  }
}

TEST(UnreadableStoreFile, NeverReplacesAnEarlierSetAside) {
  TempDir dir;
  writeFile(dir / "VelLoran1.json.bad-1", "first");
  writeFile(dir / "VelLoran1.json", "second");
  // A temporary that is destroyed at once; opening it is enough to move the file aside.
  FileStore{dir.path(), "VelLoran1"};
  writeFile(dir / "VelLoran1.json", "third");
  FileStore{dir.path(), "VelLoran1"};
  // "first" was planted here and still keeps its number, so "second" gets 2 and "third" gets 3.
  EXPECT_EQ(readFile(dir / "VelLoran1.json.bad-1"), "first");
  EXPECT_EQ(readFile(dir / "VelLoran1.json.bad-2"), "second");
  EXPECT_EQ(readFile(dir / "VelLoran1.json.bad-3"), "third");
}

TEST(UnreadableStoreFile, LeavesOtherStoresAlone) {
  TempDir dir;
  {
    FileStore two(dir.path(), "VelLoran2");
    two.set("score", std::int64_t{5});
    ASSERT_TRUE(two.flush());
  }
  writeFile(dir / "VelLoran1.json", "{");
  FileStore one(dir.path(), "VelLoran1");
  // Opened after the damaged store, in case setting that one aside had touched its neighbour.
  FileStore two(dir.path(), "VelLoran2");
  EXPECT_EQ(one.size(), 0u);
  EXPECT_EQ(two.get("score"), Value(std::int64_t{5}));
}

TEST(StoreName, OneThatIsNotAPlainFileNameStaysInMemory) {
  // "a..b" is refused for its two dots in a row although it has no slash, while "my.store" below
  // passes with a single dot.
  for (const char* name : {"", ".", "..", "../VelLoran1", "a/b", "/abs", "a\\b", "a..b"}) {
    SCOPED_TRACE(name);
    TempDir dir;
    TraceCapture trace("store");
    FileStore store(dir.path(), name);
    // Without a path the store still takes and returns values, but flush reports false and the
    // directory stays empty.
    EXPECT_FALSE(store.path().has_value());
    EXPECT_FALSE(trace.lines().empty());
    store.set("k", std::int64_t{1});
    EXPECT_EQ(store.get("k"), Value(std::int64_t{1}));
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(fs::is_empty(dir.path()));
  }
  EXPECT_TRUE(isPlainStoreName("VelLoran1"));
  EXPECT_TRUE(isPlainStoreName("my.store"));
}

}  // namespace
}  // namespace vel
