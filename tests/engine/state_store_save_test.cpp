/*
 * Checks what each level writes to a store and what it takes back. The round trips fill the
 * statics with test values, save them, reset the level so that nothing left in memory can pass for
 * loaded data, then load and compare entry by entry. The layout tests pin the number and order of
 * the saved names, and the load tests feed in hand-made values of right and wrong types. Rejected
 * values are expected on the "save" trace channel, so a silent channel means that nothing was
 * refused.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "runtime/memory_store.h"
#include "runtime/store_directory.h"
#include "state_store_levels.h"

namespace vel::testing {
namespace {

// The type a static of this kind is stored as.
bool storedAsItsType(const StaticEntry& entry, const Value& stored) {
  // The position is the index of the static's type in entry.target and the number is the index of
  // the stored type in Value. An int static has target index 1 and is stored under index 2. The
  // rows must follow the order of the types in the target variant.
  static constexpr std::size_t storedIndex[] = {
      1,  // bool -> Boolean
      2,  // int -> integer
      3,  // real
      4,  // text
      5,  // list
      0,  // clip -> null
  };
  return stored.index() == storedIndex[entry.target.index()];
}

// The result has one value per entry in table order, and expectRestored relies on that when it
// pairs them by index.
std::vector<StaticValue> playSomething(const StaticTable& table, int pass) {
  std::vector<StaticValue> played;
  const auto& entries = table.entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    put(entries[i], changed(entries[i], i, pass));
    played.push_back(current(entries[i]));
  }
  return played;
}

// After a reset and a load: the saved statics as played, the others at start.
void expectRestored(const StaticTable& table, const std::vector<StaticValue>& played) {
  const auto& entries = table.entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const StaticEntry& entry = entries[i];
    // A clip saved as null falls under the others: it is expected back at its start value, not as
    // played.
    const StaticValue& expected = entry.saving == Saving::saved ? played[i] : entry.start;
    EXPECT_TRUE(same(current(entry), expected))
        << entry.name << " holds " << describe(current(entry)) << ", not " << describe(expected);
  }
}

using SaveRoundTrip = EachLevel;

TEST_P(SaveRoundTrip, EverySavedStaticComesBackAndNothingElseIsWritten) {
  const LevelStore& level = GetParam();
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE("pass " + std::to_string(pass));
    const auto played = playSomething(level.statics(), pass);
    MemoryStore store;
    level.save(store);
    std::vector<std::string> written = level.savedNames();
    // The saved names come in save order while the store's keys are compared in sorted order, so
    // the copy is sorted first.
    std::sort(written.begin(), written.end());
    ASSERT_EQ(store.keys(), written);
    for (const StaticEntry& entry : level.statics().entries()) {
      // Statics without a key are passed over here, as the comparison above has already settled
      // which keys must exist.
      if (auto stored = store.get(entry.name)) {
        EXPECT_TRUE(storedAsItsType(entry, *stored)) << entry.name;
      }
    }
    level.reset();
    level.load(store);
    expectRestored(level.statics(), played);
  }
}

// What our own file store hands back must pass the load's type checks.
TEST_P(SaveRoundTrip, ThroughTheFileStoreWithoutATrace) {
  const LevelStore& level = GetParam();
  std::string pattern = (std::filesystem::temp_directory_path() / "vel-engine-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the path
  // can be copied from pattern only after the call.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path directory = pattern;

  const auto played = playSomething(level.statics(), 0);
  {
    // The block destroys this StoreDirectory before the second one is built, so the load has to
    // work from what the flush left in the directory.
    StoreDirectory stores(directory);
    level.save(stores.open(level.name));
    ASSERT_TRUE(stores.open(level.name).flush());
  }
  level.reset();
  {
    StoreDirectory stores(directory);
    TraceLines traced("save");
    level.load(stores.open(level.name));
    // The streamed front() is evaluated only when the check fails, which is when there is a line
    // to read.
    EXPECT_TRUE(traced.lines().empty()) << traced.lines().front();
  }
  expectRestored(level.statics(), played);
  std::filesystem::remove_all(directory);
}

INSTANTIATE_TEST_SUITE_P(Levels, SaveRoundTrip, ::testing::ValuesIn(allLevels()), levelName);

using SaveLayout = StoresAtStart;

TEST_F(SaveLayout, StaticsPartHasTheLevelsKeysInSaveOrder) {
  struct Case {
    LevelStore level;
    std::size_t keys;  // with the document's own keys: 193, 195 and 167 in all
    std::vector<std::string> head;
    std::vector<std::pair<std::string, std::string>> neighbours;
    std::string last;
  };
  // Each total in the comment above is the count here plus 26 keys the document writes itself: 167
  // + 26 = 193, 169 + 26 = 195 and 141 + 26 = 167. The extra 1 of level three adds nothing to its
  // total, because lastFrame is already among those 26.
  const Case cases[] = {
      {levelStore<MyVar1>(),
       167,
       {"TopCount", "HitClip", "DragClip", "panelFrame", "lighter_taken"},
       {{"broom_taken", "key_hit"},
        {"shavel2_hit", "knifes"},
        {"knifes", "axeblade1_hit"},
        {"opener_hit", "potclick"},
        {"hint2", "ClueCount"},
        {"ClueCount", "IconCount"},
        {"Obj23Num", "frm1"},
        {"frm9", "grm1"}},
       "grm3"},
      {levelStore<MyVar2>(),
       169,
       {"TopCount", "HitClip", "DragClip", "panelFrame", "obj1_taken"},
       {{"tool8_taken", "uli_hit"},
        {"plate_hit", "colordone"},
        {"puzzle4", "rounds"},
        {"rounds", "ClueCount"},
        {"ClueCount", "IconCount"}},
       "Obj23Num"},
      {levelStore<MyVar3>(),
       141 + 1,  // lastFrame is written again after the document's own write
       {"lastFrame", "TopCount", "ZoomCount", "NCount", "cnt", "ClueCount", "menu_clicked", "HitClip", "EntClip",
        "down_num", "ZoomClip", "MArr1"},
       {{"MArr6", "puzzlesolved1"},
        {"puzzlesolved6", "open1"},
        {"open24", "seen_1"},
        {"seen_3", "stone_taken"},
        {"finalkey_taken", "peesCount"},
        {"pees2_hitted", "srcCount"},
        {"src2_hitted", "stone_hitted"}},
       "finalkey_hitted"},
  };
  for (const Case& c : cases) {
    const auto& names = c.level.savedNames();
    SCOPED_TRACE(c.level.name);
    EXPECT_EQ(names.size(), c.keys);
    // Stops the test before begin() + head.size() could run past the end of a shorter list.
    ASSERT_GE(names.size(), c.head.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + c.head.size()), c.head);
    for (const auto& [before, after] : c.neighbours) {
      auto at = std::find(names.begin(), names.end(), before);
      ASSERT_NE(at, names.end()) << before;
      // A name found in last place has no neighbour, so this has to hold before at + 1 is read.
      ASSERT_NE(at + 1, names.end()) << before;
      EXPECT_EQ(*(at + 1), after) << "after " << before;
    }
    EXPECT_EQ(names.back(), c.last);
  }
}

TEST_F(SaveLayout, ALiveZoomClipIsSavedAsNull) {
  // This pointer keeps the clip alive during the save, so the null cannot come from an expired
  // reference.
  auto clip = std::make_shared<DisplayObject>();
  MyVar3::ZoomClip = clip;
  MemoryStore store;
  MyVar3::saveStatics(store);
  // The key must be present and hold null; a missing key would not compare equal.
  EXPECT_EQ(store.get("ZoomClip"), Value(std::monostate{}));
}

using SaveLoad = StoresAtStart;

TEST_F(SaveLoad, StaticsTheDocumentWritesAreReadBack) {
  MemoryStore one, three;
  one.set("lastFrame", std::int64_t{7});
  three.set("array", List{std::int64_t{20}, std::int64_t{5}});
  MyVar1::loadStatics(one);
  MyVar3::loadStatics(three);
  EXPECT_EQ(MyVar1::lastFrame, 7);
  EXPECT_EQ(MyVar3::array, (List{std::int64_t{20}, std::int64_t{5}}));
}

TEST_F(SaveLoad, KeysThatAreNotSavedAreNeverRead) {
  for (const LevelStore& level : allLevels()) {
    MemoryStore store;
    // The text "junk" has the wrong type for most kinds of static, so a load that read the key
    // would leave a trace. For a text static it would be accepted, and the snapshots would show
    // the change.
    for (const StaticEntry& entry : level.statics().entries())
      if (entry.saving == Saving::notSaved || entry.saving == Saving::savedAsNull) store.set(entry.name, "junk");
    // Without at least one such key the checks below would pass on an empty store.
    ASSERT_GT(store.size(), 0u);
    const auto before = snapshotAll();
    TraceLines traced("save");
    level.load(store);
    EXPECT_TRUE(traced.lines().empty()) << level.name << ": " << traced.lines().front();
    const auto after = snapshotAll();
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(same(before[i], after[i])) << level.name;
  }
}

TEST_F(SaveLoad, WrongTypedValuesAreIgnoredAndTraced) {
  // 2 to the power 40 does not fit a 32-bit int, so an int static has to refuse it instead of
  // cutting it down.
  constexpr std::int64_t kBig = std::int64_t{1} << 40;
  // 2 to the power 53, plus 1, is the first whole number a double cannot hold exactly, so a real
  // static has to refuse it.
  constexpr std::int64_t kPastExactReals = (std::int64_t{1} << 53) + 1;
  struct Case {
    LevelStore level;
    std::string key;
    Value stored;
    std::optional<StaticValue> taken;  // none: the static keeps its value
  };
  // Numbers cross between integer and real only when nothing is lost: 3.0 becomes 3 for TopCount,
  // while 2.5 and NaN are refused. Texts and flags are never turned into numbers or back. A list
  // is taken whole or not at all, so a single flag or null among its elements rejects it, while
  // integers and reals may stand side by side.
  const Case cases[] = {
      {levelStore<MyVar1>(), "HitClip", std::string("true"), {}},
      {levelStore<MyVar1>(), "HitClip", std::int64_t{1}, {}},
      {levelStore<MyVar1>(), "TopCount", std::monostate{}, {}},
      {levelStore<MyVar1>(), "TopCount", 3.0, StaticValue(3)},
      {levelStore<MyVar1>(), "TopCount", 2.5, {}},
      {levelStore<MyVar1>(), "TopCount", kBig, {}},
      {levelStore<MyVar1>(), "TopCount", std::numeric_limits<double>::quiet_NaN(), {}},
      {levelStore<MyVar1>(), "lastFrame", List{}, {}},
      {levelStore<MyVar1>(), "frm3", std::int64_t{4}, StaticValue(4.0)},
      {levelStore<MyVar1>(), "frm3", kPastExactReals, {}},
      {levelStore<MyVar1>(), "frm3", std::string("4"), {}},
      {levelStore<MyVar2>(), "rounds", List{std::int64_t{12}}, {}},
      {levelStore<MyVar2>(), "round13_hit", 0.0, {}},
      {levelStore<MyVar3>(), "ZoomCount", std::int64_t{5}, {}},
      {levelStore<MyVar3>(), "peesCount", 2.0, StaticValue(2)},
      {levelStore<MyVar3>(), "MArr2", std::string("2,3"), {}},
      {levelStore<MyVar3>(), "MArr2", List{std::string(), true}, {}},
      {levelStore<MyVar3>(), "MArr2", List{std::string(), std::monostate{}}, {}},
      {levelStore<MyVar3>(), "MArr2", List{std::string(), 2.0, std::int64_t{3}},
       StaticValue(List{std::string(), 2.0, std::int64_t{3}})},
      {levelStore<MyVar3>(), "array", std::int64_t{20}, {}},
      {levelStore<MyVar3>(), "lastFrame", true, {}},
  };
  // A flag late in each save: a bad key before it must not stop the load.
  const std::map<std::string, std::string> witness{
      {"VelLoran1", "hint2"}, {"VelLoran2", "puzzle4"}, {"VelLoran3", "finalkey_hitted"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level.name + " " + c.key);
    const StaticEntry* entry = c.level.entry(c.key);
    ASSERT_NE(entry, nullptr);
    // Index 3 gives start + 4 for an int and start + 3.5 for a real. Because the static is off its
    // start value before the load, a refused key that reset it would be noticed as well.
    const StaticValue before = unlike(*entry, 3);
    put(*entry, before);
    MemoryStore store;
    store.set(c.key, c.stored);
    store.set(witness.at(c.level.name), true);

    TraceLines traced("save");
    TraceLines content("content");
    c.level.load(store);
    EXPECT_TRUE(same(current(*entry), c.taken.value_or(before))) << describe(current(*entry));
    // The key is named in the trace exactly when its value was refused; a converted value such as
    // 3.0 leaves no line about it.
    EXPECT_EQ(traced.mention("\"" + c.key + "\""), !c.taken.has_value());
    EXPECT_TRUE(content.lines().empty());
    EXPECT_TRUE(std::get<bool>(current(*c.level.entry(witness.at(c.level.name)))));
    // Several cases share a level, so the changed static and the witness flag must be back at
    // their start before the next one.
    c.level.reset();
  }
}

TEST_F(SaveLoad, LevelThreeListsRoundTrip) {
  MyVar3::MArr1.erase(MyVar3::MArr1.begin() + 2);  // spot 2 retired
  MyVar3::MArr2.emplace_back(std::int64_t{1});     // the ladder opens spot 1
  MyVar3::MArr6 = {std::string()};                 // every spot of hub 6 solved
  MyVar3::array = {std::int64_t{21}, std::int64_t{20}, std::int64_t{3}};
  // Copies taken before the reset, since the statics themselves are about to be overwritten.
  const List arr1 = MyVar3::MArr1, arr2 = MyVar3::MArr2, held = MyVar3::array;

  MemoryStore store;
  MyVar3::saveStatics(store);
  store.set("array", MyVar3::array);  // the document's own write
  MyVar3::reset_fun();
  MyVar3::loadStatics(store);

  EXPECT_EQ(MyVar3::MArr1, arr1);
  EXPECT_EQ(MyVar3::MArr2, arr2);
  // A list holding just the empty text must come back as that, neither as an empty list nor as the
  // start list.
  EXPECT_EQ(MyVar3::MArr6, List{std::string()});
  // MArr3 was not changed before the save, so its start value has to survive the round trip beside
  // the changed lists.
  EXPECT_EQ(MyVar3::MArr3, spotList(1, 6));
  EXPECT_EQ(MyVar3::array, held);
  EXPECT_EQ(MyVar3::InwArr, numberList({6, 12, 17, 22, 38, 39}));

  MyVar3::MArr2.clear();  // play goes on changing the restored list, not the store
  EXPECT_EQ(store.get("MArr2"), Value(arr2));
}

}  // namespace
}  // namespace vel::testing
