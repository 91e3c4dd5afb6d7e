// The level's save: its keys, the round trip through a resume, and what a
// damaged store does to it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "levels/level1/my_var1.h"
#include "levels/level2/my_var2.h"
#include "levels/level3/my_var3.h"
#include "runtime/store_directory.h"
#include "save_fixture.h"

namespace vel::test {
namespace {

// Picks the table of saved and unsaved statics for a level. Any number other than 1 or 2 gets
// level 3's table.
const StaticTable& statics(int level) {
  switch (level) {
    case 1: return MyVar1::statics();
    case 2: return MyVar2::statics();
    default: return MyVar3::statics();
  }
}

// The document's keys in the order the save writes them; `arr` twice.
const std::vector<std::string> kDocumentWrites = {
    "clueArr",   "lastFrame", "timeCnt", "gameStatus", "bgSndObj",    "gid",        "cleartimer",
    "backArray", "sizingMc",  "dummymovieclip", "min", "sec",         "ksk",        "objectTaken",
    "timerunss", "subSoundObj", "score", "anothermov", "ans",         "pFrame",     "gesec",
    "puzzlearry", "arr",      "arr",     "sub",        "mm",          "array"};
// Keys that are written with an empty value: they take their place in the save, but there is
// nothing in them to restore. They also appear in kDocumentWrites.
const std::vector<std::string> kRunTimeKeys = {"bgSndObj",    "gid",       "cleartimer", "sizingMc",
                                               "dummymovieclip", "subSoundObj", "anothermov"};

TEST(SaveLayout, WritesTheDocumentsKeysThenTheStatics) {
  // writes counts calls to set and keys counts distinct names. Level 1 differs by one because arr
  // is written twice; level 3 differs by two, so another of its writes repeats a name.
  struct Case {
    int level;
    std::size_t keys, writes;
  };
  for (const Case& c : {Case{1, 193, 194}, Case{2, 195, 196}, Case{3, 167, 169}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    RecordingStores stores;
    SaveDriver game(&stores);
    game.toLevel(c.level);
    game.play();
    RecordingStore& store = stores.open(storeName(c.level));
    // Starting the game has already recorded lastFrame, so the list is cleared to leave only what
    // saveFun writes.
    store.writes.clear();
    const int flushes = store.flushCount();
    game.level()->saveFun();

    // Stops here on a short list, since the iterators below would run past its end.
    ASSERT_GE(store.writes.size(), kDocumentWrites.size());
    EXPECT_EQ(std::vector<std::string>(store.writes.begin(), store.writes.begin() + kDocumentWrites.size()),
              kDocumentWrites);
    EXPECT_EQ(std::vector<std::string>(store.writes.begin() + kDocumentWrites.size(), store.writes.end()),
              statics(c.level).savedNames());
    EXPECT_EQ(store.writes.size(), c.writes);
    EXPECT_EQ(store.size(), c.keys);
    // The whole save is flushed once, not key by key.
    EXPECT_EQ(store.flushCount(), flushes + 1);
    // The flag is kept out of the save; the round-trip test expects a resumed scene to run its
    // set-up and raise it again.
    EXPECT_FALSE(store.get("once").has_value());
    // A missing key would fail too: get returns an empty optional, which is not equal to a present
    // but empty value.
    for (const std::string& key : kRunTimeKeys) EXPECT_EQ(store.get(key), Value(std::monostate{})) << key;
    EXPECT_EQ(store.get("clueArr"), Value(List{std::string()}));
    // Play leads to frame 4, the first scene. The frames labelled "f1", "f2" and "f3" are 5, 6 and
    // 7.
    EXPECT_EQ(store.get("lastFrame"), Value(std::int64_t{4}));
  }
}

// Every saved static gets a value unlike its start; the scene record's own
// statics are left to the scene.
std::vector<std::pair<const StaticEntry*, StaticValue>> changeSavedStatics(int level) {
  // Collects each changed entry with its new value, so that a test can check the live variable
  // against it after a load.
  std::vector<std::pair<const StaticEntry*, StaticValue>> changed;
  for (const StaticEntry& entry : statics(level).entries()) {
    if (entry.saving != Saving::saved && entry.saving != Saving::savedByDocument) continue;
    // These two record the scene, and altering them would send the resume somewhere else.
    if (entry.name == "lastFrame" || entry.name == "ZoomCount") continue;
    StaticValue value = entry.start;
    std::visit(
        [&](auto& v) {
          using T = std::decay_t<decltype(v)>;
          // Flips a bool, adds 2 to a number, appends to a string, and drops a list's last element
          // or fills an empty list with 20 and 5. Other types match no branch and keep their start
          // value.
          if constexpr (std::is_same_v<T, bool>) v = !v;
          else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, double>) v = v + 2;
          else if constexpr (std::is_same_v<T, List>) v = v.empty() ? List{std::int64_t{20}, std::int64_t{5}} : List(v.begin(), v.end() - 1);
          else if constexpr (std::is_same_v<T, std::string>) v += "x";
        },
        value);
    // Writes through the entry's typed pointer to the live static. The start value and the target
    // must hold the same type, otherwise std::get throws.
    std::visit([&](auto* target) { *target = std::get<std::remove_pointer_t<decltype(target)>>(value); }, entry.target);
    changed.emplace_back(&entry, std::move(value));
  }
  return changed;
}

// Compares the live static, not the table's start value, with the wanted one. A ClipRef passes
// whatever it holds.
bool holds(const StaticEntry& entry, const StaticValue& value) {
  return std::visit(
      [&](auto* target) {
        using T = std::remove_pointer_t<decltype(target)>;
        if constexpr (std::is_same_v<T, ClipRef>) return true;
        else return *target == std::get<T>(value);
      },
      entry.target);
}

TEST(SaveRoundTrip, AResumeAfterARestartBringsBackTheGame) {
  for (int number = 1; number <= 3; ++number) {
    SCOPED_TRACE("level " + std::to_string(number));
    // Lives outside the inner block, so the stored data survives the first driver, as it would an
    // app restart.
    MemoryStoreFactory stores;
    std::vector<std::pair<const StaticEntry*, StaticValue>> changed;
    {
      SaveDriver game(&stores);
      game.toLevel(number);
      game.play();
      game.level()->gotoAndStop("f3");
      LevelDocument& level = *game.level();
      changed = changeSavedStatics(number);
      level.timeCnt = 300;
      level.score = 700;
      level.timerunss = 100;
      level.min = "01";
      level.sec = "40";
      level.ans = 17;
      // Holds the countdown still, so that timeCnt is saved as the 300 set above. The flag is
      // cleared again below to let it run.
      level.gameStatus = true;
      level.arr = {std::int64_t{1}};
      // Differs from arr on purpose. The save writes the key arr twice, the second time from this
      // list, so after the resume both fields must hold 9 and not 1.
      level.dummyarry = {std::int64_t{9}};
      // Level 3 is left out here and below; its damage cases look at MyVar3::array for this key.
      if (number != 3) level.array = {5, 3};
      game.homeYes();
      // Home-yes has closed the level, so the reference taken above must not be used from here on.
      ASSERT_EQ(game.level(), nullptr);
    }
    SaveDriver game(&stores);  // a fresh app start: the statics are back at their start values
    game.toLevel(number);
    // Frame 1 of the load button offers a resume; frame 2, as the empty-store test shows, does
    // not.
    EXPECT_EQ(game.resumeLook(), 1);
    game.resume();
    LevelDocument& level = *game.level();
    EXPECT_EQ(level.currentFrame(), 7) << "saved on \"f3\"";
    if (number == 3) {
      EXPECT_EQ(MyVar3::ZoomCount, "f3");
    }
    EXPECT_TRUE(level.once) << "the resumed scene ran the first-scene set-up";
    EXPECT_EQ(game.sound().looping().size(), 1u) << "with its music";
    // The resumed scene's hub owns TopCount from here: it reopens that spot, or
    // clears a number it has no spot for. The load itself is checked below.
    for (const auto& [entry, value] : changed) {
      if (entry->name != "TopCount") {
        EXPECT_TRUE(holds(*entry, value)) << entry->name;
      }
    }
    EXPECT_EQ(level.timerunss, 100);
    EXPECT_EQ(level.min, "01");
    EXPECT_EQ(level.sec, "40");
    EXPECT_EQ(level.ans, 17);
    EXPECT_TRUE(level.gameStatus);
    EXPECT_EQ(level.arr, List{std::int64_t{9}}) << "the second write of arr stands";
    EXPECT_EQ(level.dummyarry, level.arr);
    if (number != 3) {
      EXPECT_EQ(level.array, (std::vector<int>{5, 3}));
    }
    EXPECT_EQ(level.score, 700);
    EXPECT_EQ(level.timeCnt, 300);
    level.gameStatus = false;  // let the countdown count
    game.advanceMs(1000);
    EXPECT_EQ(level.timeCnt, 299) << "the countdown goes on from the saved value";
    // One counted second takes 1 from timeCnt and adds 7 to the score: 700 + 7.
    EXPECT_EQ(level.score, 707);

    // Loads once more on reset statics with no scene change after it, so that TopCount can be
    // compared as well.
    statics(number).reset();
    level.loadFun();
    for (const auto& [entry, value] : changed) EXPECT_TRUE(holds(*entry, value)) << entry->name;
  }
}

TEST(SaveRoundTrip, QuitStartAgainAndResumeFromTheDataDirectory) {
  // mkdtemp replaces the six X characters in this string, so the directory path is copied from it
  // only after the call.
  std::string pattern = (std::filesystem::temp_directory_path() / "vel-save-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path directory = pattern;
  {
    // Declared before the driver that uses it, and therefore destroyed after it. The block's end
    // closes both, so the second block can only read what reached the disk.
    StoreDirectory stores(directory);
    SaveDriver game(&stores);
    game.toLevel(1);
    game.play();
    game.level()->gotoAndStop("f2");
    // Five seconds of play give timerunss 5 and, at 7 points a second, a score of 35.
    game.advanceMs(5000);
    MyVar1::hint2 = true;
    game.homeYes();
  }
  {
    StoreDirectory stores(directory);
    SaveDriver game(&stores);
    // The new driver has put the static back to false, so the true seen after the resume must come
    // from the saved file.
    EXPECT_FALSE(MyVar1::hint2);
    game.toLevel(1);
    ASSERT_EQ(game.resumeLook(), 1);
    game.resume();
    EXPECT_EQ(game.level()->currentFrame(), 6);
    EXPECT_EQ(game.level()->score, 35);
    EXPECT_EQ(game.level()->timerunss, 5);
    EXPECT_TRUE(MyVar1::hint2);
  }
  std::filesystem::remove_all(directory);
}

TEST(SaveRules, WhenTheStoreIsWrittenAndCleared) {
  struct Case {
    const char* what;
    std::function<void(SaveDriver&)> steps;  // on the start page of a level that holds a save
    std::optional<std::vector<std::string>> keys;  // none: the save is as it was
    int resumeLook;                                  // when the level is opened again
  };
  const Case cases[] = {
      {"home-yes on the start page saves nothing", [](SaveDriver& g) { g.homeYes(); }, std::nullopt, 1},
      {"a save on the start page writes nothing",
       [](SaveDriver& g) {
         g.level()->saveFun();
         g.homeYes();
       },
       std::nullopt, 1},
      {"a new game clears the store; its first scene records itself",
       [](SaveDriver& g) {
         // Play empties the store, then the first scene writes its own frame. That is why
         // lastFrame is the only key expected afterwards.
         g.play();
         EXPECT_EQ(g.stores().open("VelLoran1").get("lastFrame"), Value(std::int64_t{4}));
       },
       std::vector<std::string>{"lastFrame"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaveDriver game;
    game.toLevel(1);
    game.play();
    game.homeYes();
    Store& store = game.stores().open("VelLoran1");
    // Copies keys and values before the steps run, so that an unchanged save can be told from one
    // rewritten with the same keys.
    std::vector<std::pair<std::string, std::optional<Value>>> saved;
    for (const std::string& key : store.keys()) saved.emplace_back(key, store.get(key));
    game.openLevel(1);
    c.steps(game);
    // A case with a key list compares names only; one without compares the full contents with the
    // copy.
    if (c.keys) {
      EXPECT_EQ(store.keys(), *c.keys);
    } else {
      std::vector<std::pair<std::string, std::optional<Value>>> now;
      for (const std::string& key : store.keys()) now.emplace_back(key, store.get(key));
      EXPECT_TRUE(now == saved);
    }
    // Some steps have already gone home and left no level open. The store is checked before this
    // point because leaving a played level saves again.
    if (game.level()) game.homeYes();
    game.openLevel(1);
    EXPECT_EQ(game.resumeLook(), c.resumeLook);
  }
}

TEST(SaveRules, AnEmptyStoreOffersNoResume) {
  SaveDriver game;
  game.toLevel(2);
  // Frame 2 of the load button: nothing to resume.
  EXPECT_EQ(game.resumeLook(), 2);
}

// A hand-edited or damaged store: a value of the wrong type, or out of range for
// its field, under a known key is traced and left out; the rest of the save
// still comes back.
TEST(SaveDamage, WrongTypedOrOutOfRangeValuesAreIgnoredAndTraced) {
  const double infinity = std::numeric_limits<double>::infinity();
  const std::int64_t beyond32Bits = (std::int64_t{1} << 32) + 3;  // item 3 once cut to 32 bits
  struct Case {
    int level;
    std::string key;
    Value stored;
    std::function<bool(const LevelDocument&)> leftOut;  // the field as a fresh start page has it
    bool traced = true;
  };
  const Case cases[] = {
      {1, "score", std::string("many"), [](const LevelDocument& l) { return l.score == 0; }},
      // Left out, the countdown starts afresh rather than below zero.
      {1, "timeCnt", std::string("480"), [](const LevelDocument& l) { return l.timeCnt == 480; }},
      {1, "gameStatus", std::int64_t{1}, [](const LevelDocument& l) { return !l.gameStatus; }},
      {1, "arr", true, [](const LevelDocument& l) { return l.arr.empty() && l.dummyarry.empty(); }},
      {2, "min", std::int64_t{5}, [](const LevelDocument& l) { return l.min.empty(); }},
      {2, "array", List{std::string("md3")}, [](const LevelDocument& l) { return l.array.empty(); }},
      {2, "array", std::int64_t{3}, [](const LevelDocument& l) { return l.array.empty(); }},
      {1, "array", List{std::int64_t{53}}, [](const LevelDocument& l) { return l.array.empty(); }},
      {1, "array", List{std::int64_t{4}, std::int64_t{4}}, [](const LevelDocument& l) { return l.array.empty(); }},
      {3, "timerunss", 2.5, [](const LevelDocument& l) { return l.timerunss == 0; }},
      {3, "clueArr", std::string("x"), [](const LevelDocument& l) { return l.clueArr == List{std::string()}; }},
      {3, "array", List{std::string("x")}, [](const LevelDocument&) { return MyVar3::array.empty(); }},
      {3, "array", List{std::int64_t{0}}, [](const LevelDocument&) { return MyVar3::array.empty(); }},
      // A scene record that names no scene resumes nowhere.
      {1, "lastFrame", std::int64_t{10}, [](const LevelDocument& l) { return l.currentFrame() == 2; }},
      // Traced as the level opens, which then offers no resume.
      {1, "lastFrame", infinity, [](const LevelDocument& l) { return l.currentFrame() == 2; }, false},
      // Out of range: a score that its points each second would overflow, reals
      // that no integer holds, list entries beyond 32 bits.
      {1, "score", std::int64_t{2147483640}, [](const LevelDocument& l) { return l.score == 0; }},
      {1, "score", 1e300, [](const LevelDocument& l) { return l.score == 0; }},
      {1, "timeCnt", infinity, [](const LevelDocument& l) { return l.timeCnt == 480; }},
      {1, "timeCnt", std::nan(""), [](const LevelDocument& l) { return l.timeCnt == 480; }},
      {2, "timerunss", std::int64_t{2147483000}, [](const LevelDocument& l) { return l.timerunss == 0; }},
      {1, "panelFrame", -infinity, [](const LevelDocument&) { return MyVar1::panelFrame == 1; }},
      {1, "array", List{beyond32Bits}, [](const LevelDocument& l) { return l.array.empty(); }},
      {3, "array", List{beyond32Bits}, [](const LevelDocument&) { return MyVar3::array.empty(); }},
      // A run-time key is never read, whatever it holds.
      {1, "gid", std::string("junk"), [](const LevelDocument& l) { return l.gid.running(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " " + c.key);
    SaveDriver game;
    game.toLevel(c.level);
    game.play();
    game.level()->gotoAndStop("f1");
    game.advanceMs(3000);
    game.homeYes();
    Store& store = game.stores().open(storeName(c.level));
    store.set(c.key, c.stored);
    game.openLevel(c.level);

    TraceLines traced("save");
    game.resume();
    LevelDocument& level = *game.level();
    EXPECT_TRUE(c.leftOut(level));
    EXPECT_EQ(traced.mention("\"" + c.key + "\""), c.traced);
    if (c.key == "lastFrame") continue;
    EXPECT_EQ(level.currentFrame(), 5) << "the level still resumes";
    EXPECT_TRUE(level.once);
    // The keys after it still come back.
    if (c.key != "timerunss") {
      EXPECT_EQ(level.timerunss, 3);
    }
  }
}

}  // namespace
}  // namespace vel::test
