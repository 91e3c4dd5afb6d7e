/*
 * Checks what a file store gives back once its values have gone to disk and a new object has read
 * them. One table serves both the writing and the reading loop, so the two cannot drift apart. The
 * later tests settle when the file changes: a set waits for a flush, while clear reaches the disk
 * by itself. Inner blocks end the first store before another opens the same file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/file_store.h"
#include "temp_dir.h"

namespace vel {
namespace {

using testing::TempDir;

// A key and the value expected back. The type of the literal matters, as the variant's index is
// compared too: 1.0 must not return as the integer 1.
struct Case {
  const char* key;
  Value value;
};

// Values that a careless encoding turns into another type or another number.
const std::vector<Case>& valueCases() {
  // A detour through double would turn maxInt, 9223372036854775807, into a number one higher. The
  // tricky text adds its nul as a separate char, because a string built from a literal ends at the
  // first nul.
  static const std::vector<Case> cases = {
      {"null", std::monostate{}},
      {"yes", true},
      {"no", false},
      {"zero", std::int64_t{0}},
      {"negative", std::int64_t{-7}},
      {"maxInt", std::numeric_limits<std::int64_t>::max()},
      {"minInt", std::numeric_limits<std::int64_t>::min()},
      {"wholeReal", 1.0},
      {"zeroReal", 0.0},
      {"tenth", 0.1},
      {"huge", 1e300},
      {"tiny", std::numeric_limits<double>::denorm_min()},
      {"inf", std::numeric_limits<double>::infinity()},
      {"minusInf", -std::numeric_limits<double>::infinity()},
      {"emptyText", std::string()},
      {"digitsText", std::string("42")},
      {"trickyText", std::string("quote \" backslash \\ newline \n tab \t nul ") + '\0' + " \xC3\xA9\xE2\x82\xAC"},
      {"emptyList", List{}},
      {"mixedList", List{std::monostate{}, true, std::int64_t{3}, 3.0, std::string("3")}},
      {"key with spaces/and \"quotes\"", std::int64_t{1}},
  };
  return cases;
}

TEST(FileStoreValues, EveryTypeSurvivesFlushAndReopen) {
  TempDir dir;
  {
    FileStore store(dir.path(), "VelLoran1");
    for (const Case& c : valueCases()) store.set(c.key, c.value);
    // Kept out of the table: -0.0 compares equal to 0.0, so a lost sign would pass, and a NaN is
    // not equal even to itself.
    store.set("negativeZero", -0.0);
    store.set("nan", std::numeric_limits<double>::quiet_NaN());
    ASSERT_TRUE(store.flush());
  }
  FileStore reopened(dir.path(), "VelLoran1");
  for (const Case& c : valueCases()) {
    SCOPED_TRACE(c.key);
    std::optional<Value> got = reopened.get(c.key);
    // Stops the test before an empty optional is dereferenced.
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->index(), c.value.index());  // same type, not just an equal number
    EXPECT_EQ(*got, c.value);
  }
  // Values that == cannot check.
  auto negativeZero = reopened.get("negativeZero");
  // The type is checked first, since std::get throws when the variant holds another one.
  ASSERT_TRUE(negativeZero && std::holds_alternative<double>(*negativeZero));
  EXPECT_TRUE(std::signbit(std::get<double>(*negativeZero)));
  auto nan = reopened.get("nan");
  ASSERT_TRUE(nan && std::holds_alternative<double>(*nan));
  EXPECT_TRUE(std::isnan(std::get<double>(*nan)));
  // The two extra keys are negativeZero and nan.
  EXPECT_EQ(reopened.size(), valueCases().size() + 2);
}

TEST(FileStoreValues, SizeAndKeysCountEachKeyOnce) {
  TempDir dir;
  FileStore store(dir.path(), "VelLoran1");
  EXPECT_EQ(store.size(), 0u);
  EXPECT_FALSE(store.get("a").has_value());
  store.set("b", std::int64_t{1});
  store.set("a", std::monostate{});
  // Replaces an integer with text: a key may change its type and still counts once.
  store.set("b", std::string("again"));
  EXPECT_EQ(store.size(), 2u);
  // Sorted by name, although "b" was set first.
  EXPECT_EQ(store.keys(), (std::vector<std::string>{"a", "b"}));
  // A stored null is a value, unlike a key never set.
  EXPECT_TRUE(store.get("a").has_value());
  EXPECT_EQ(store.get("b"), Value(std::string("again")));
}

TEST(FileStoreValues, ClearEmptiesTheFileWithoutAFlush) {
  TempDir dir;
  {
    FileStore store(dir.path(), "VelLoran2");
    store.set("score", std::int64_t{700});
    ASSERT_TRUE(store.flush());
    // No flush follows, so the empty store found on reopening shows that clear wrote the file
    // itself.
    store.clear();
    EXPECT_EQ(store.size(), 0u);
  }
  {
    FileStore reopened(dir.path(), "VelLoran2");
    EXPECT_EQ(reopened.size(), 0u);
    reopened.set("after", true);
    ASSERT_TRUE(reopened.flush());
  }
  // The flush after the clear must write the new key alone and not bring the old score back.
  FileStore again(dir.path(), "VelLoran2");
  EXPECT_EQ(again.keys(), (std::vector<std::string>{"after"}));
}

TEST(FileStoreValues, UnflushedChangesAreNotKept) {
  TempDir dir;
  {
    FileStore store(dir.path(), "VelLoran1");
    store.set("kept", std::int64_t{1});
    ASSERT_TRUE(store.flush());
    // The store is destroyed with this change pending; its destructor does not flush.
    store.set("lost", std::int64_t{2});
  }
  FileStore reopened(dir.path(), "VelLoran1");
  EXPECT_EQ(reopened.keys(), (std::vector<std::string>{"kept"}));
}

TEST(FileStoreValues, StoresInOneDirectoryAreIndependent) {
  TempDir dir;
  {
    FileStore one(dir.path(), "VelLoran1");
    FileStore two(dir.path(), "VelLoran2");
    one.set("door_hit", true);
    two.set("score", std::int64_t{5});
    ASSERT_TRUE(one.flush());
    ASSERT_TRUE(two.flush());
    // Runs after both flushes, so a clear that reached beyond its own file would cost the other
    // store its key.
    two.clear();
  }
  FileStore one(dir.path(), "VelLoran1");
  FileStore two(dir.path(), "VelLoran2");
  EXPECT_EQ(one.keys(), (std::vector<std::string>{"door_hit"}));
  EXPECT_EQ(two.size(), 0u);
}

}  // namespace
}  // namespace vel
