#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "display/display_object.h"
#include "levels/level1/my_var1.h"
#include "levels/level2/my_var2.h"
#include "levels/level3/my_var3.h"
#include "runtime/trace.h"

namespace vel::testing {

// One level's store, seen through what every store offers.
struct LevelStore {
  std::string name;
  const StaticTable& (*statics)();
  void (*reset)();
  void (*save)(Store&);
  void (*load)(const Store&);
  const StaticEntry* (*entry)(std::string_view);
  Store& (*so)();
  const std::vector<std::string>& (*savedNames)();
};

template <class S>
LevelStore levelStore() {
  return {S::storeName, &S::statics, &S::reset_fun, &S::saveStatics, &S::loadStatics, &S::entry, &S::so,
          &S::savedStaticNames};
}

inline std::vector<LevelStore> allLevels() { return {levelStore<MyVar1>(), levelStore<MyVar2>(), levelStore<MyVar3>()}; }

// Names the level in test names and failure messages.
inline void PrintTo(const LevelStore& level, std::ostream* out) { *out << level.name; }

inline std::string levelName(const ::testing::TestParamInfo<LevelStore>& info) { return info.param.name; }

StaticValue current(const StaticEntry& entry);
void put(const StaticEntry& entry, const StaticValue& value);
// A value unlike the start value; numbers, texts and lists also differ from
// static to static (by index).
StaticValue unlike(const StaticEntry& entry, std::size_t index);
// As unlike, but Booleans flip only on every other index, alternating with the
// pass: over two passes neighbouring flags differ, so a save that crosses two
// statics shows.
StaticValue changed(const StaticEntry& entry, std::size_t index, int pass = 0);
bool same(const StaticValue& a, const StaticValue& b);
std::string describe(const StaticValue& value);
// Every static of every level, to see that nothing else moved.
std::vector<StaticValue> snapshotAll();

// Trace lines of one channel while it lives.
class TraceLines {
 public:
  explicit TraceLines(std::string channel);
  ~TraceLines();
  TraceLines(const TraceLines&) = delete;
  TraceLines& operator=(const TraceLines&) = delete;
  const std::vector<std::string>& lines() const { return lines_; }
  bool mention(const std::string& fragment) const;

 private:
  std::string channel_;
  int id_;
  std::vector<std::string> lines_;
};

// Starts and ends every test with all three stores at their start values.
class StoresAtStart : public ::testing::Test {
 protected:
  void SetUp() override { resetAll(); }
  void TearDown() override { resetAll(); }
  static void resetAll() {
    MyVar1::reset_fun();
    MyVar2::reset_fun();
    MyVar3::reset_fun();
  }
};

class EachLevel : public ::testing::TestWithParam<LevelStore> {
 protected:
  void SetUp() override { GetParam().reset(); }
  void TearDown() override { GetParam().reset(); }
};

}  // namespace vel::testing
