/*
 * Checks that a reset returns statics to their start values, that those start values are the
 * expected ones, and that a static can be reached by a name put together at run time. The fixtures
 * reset the stores before and after each test, so a test may leave statics changed. The persistent
 * store behind so() is not part of that reset, and a test that writes to it clears it itself.
 * Failed lookups are followed through the "content" trace channel and through snapshots of every
 * level's statics.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "state_store_levels.h"

namespace vel::testing {
namespace {

using ResetByName = EachLevel;

// All statics are changed first and reset once, so one the reset skips shows up in the second
// loop. Comparing addresses also proves that the lookup finds this very entry, not another one
// with an equal value.
TEST_P(ResetByName, EveryStaticSetByItsNameGoesBackToItsStart) {
  const LevelStore& level = GetParam();
  const auto& entries = level.statics().entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const StaticEntry* byName = level.entry(std::string(entries[i].name));
    ASSERT_EQ(byName, &entries[i]) << entries[i].name;
    put(*byName, unlike(*byName, i));
    // A test value equal to the start value would let the final check pass even if the reset did
    // nothing.
    ASSERT_FALSE(same(current(*byName), byName->start)) << byName->name;
  }
  level.reset();
  for (const StaticEntry& entry : entries)
    EXPECT_TRUE(same(current(entry), entry.start)) << entry.name << " holds " << describe(current(entry));
}

INSTANTIATE_TEST_SUITE_P(Levels, ResetByName, ::testing::ValuesIn(allLevels()), levelName);

using StartValues = StoresAtStart;

TEST_F(StartValues, EngineStaticsStartAsTheLevelsNeed) {
  struct Case {
    const char* what;
    std::function<bool()> holds;
  };
  // The empty text counts as an element, which is why the reset test below expects a size of 7 for
  // six numbers.
  const List inwArr{std::string(), std::int64_t{6}, std::int64_t{12}, std::int64_t{17},
                    std::int64_t{22}, std::int64_t{38}, std::int64_t{39}};
  const Case cases[] = {
      {"total 52, 52, 45", [] { return MyVar1::total == 52 && MyVar2::total == 52 && MyVar3::total == 45; }},
      {"Ntotal 21, 21, 25", [] { return MyVar1::Ntotal == 21 && MyVar2::Ntotal == 21 && MyVar3::Ntotal == 25; }},
      {"panelFrame 1", [] { return MyVar1::panelFrame == 1 && MyVar2::panelFrame == 1; }},
      {"InwArr", [&] { return MyVar3::InwArr == inwArr; }},
      {"MArr1 1-5", [] { return MyVar3::MArr1 == spotList(1, 5); }},
      {"MArr2 2-7", [] { return MyVar3::MArr2 == spotList(2, 7); }},
      {"MArr3 1-6", [] { return MyVar3::MArr3 == spotList(1, 6); }},
      {"MArr4 1-7", [] { return MyVar3::MArr4 == spotList(1, 7); }},
      {"MArr5 1-5", [] { return MyVar3::MArr5 == spotList(1, 5); }},
      {"MArr6 1-7", [] { return MyVar3::MArr6 == spotList(1, 7); }},
      {"hub lists lead with an empty text", [] { return MyVar3::MArr2.front() == Scalar(std::string()); }},
      {"no held items, no zoom clip, no scene label",
       [] { return MyVar3::array.empty() && MyVar3::ZoomClip.expired() && MyVar3::ZoomCount.empty(); }},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.holds()) << c.what;
}

TEST_F(StartValues, ResetRestoresListsChangedInPlay) {
  MyVar3::MArr2.emplace_back(std::int64_t{1});  // the ladder opens spot 1
  // The empty text sits at index 0 and spot 2 at index 1, so this takes out spot 3. Together with
  // the spot added at the end, the list now differs in both content and order.
  MyVar3::MArr2.erase(MyVar3::MArr2.begin() + 2);
  MyVar3::InwArr.clear();
  MyVar3::array = {std::int64_t{20}, std::int64_t{4}};
  MyVar3::reset_fun();
  EXPECT_EQ(MyVar3::MArr2, spotList(2, 7));
  EXPECT_EQ(MyVar3::InwArr.size(), 7u);
  EXPECT_TRUE(MyVar3::array.empty());
}

TEST_F(StartValues, ResetLeavesThePersistentStoreAlone) {
  MyVar2::so().set("round3_taken", true);
  const std::size_t before = MyVar2::so().size();
  MyVar2::reset_fun();
  EXPECT_EQ(MyVar2::so().size(), before);
  EXPECT_EQ(MyVar2::so().get("round3_taken"), Value(true));
  // The fixture's reset leaves this store as it is, so without the clear the key would still be
  // there for later tests.
  MyVar2::so().clear();
}

using ComposedNames = StoresAtStart;

TEST_F(ComposedNames, ReachTheSameStaticAsThePlainName) {
  // Both members are references, so comparing their addresses tells whether the name and the
  // member lead to one variable; copies would only show equal values.
  struct FlagCase {
    std::string name;
    bool& byName;
    bool& member;
  };
  auto composed = [](const char* prefix, int n, const char* suffix) {
    return prefix + std::to_string(n) + suffix;
  };
  const FlagCase flags[] = {
      {composed("round", 1, "_hit"), MyVar2::flag(composed("round", 1, "_hit")), MyVar2::round1_hit},
      {composed("round", 13, "_hit"), MyVar2::flag(composed("round", 13, "_hit")), MyVar2::round13_hit},
      {composed("round", 25, "_hit"), MyVar2::flag(composed("round", 25, "_hit")), MyVar2::round25_hit},
      {composed("wheel", 4, "_hit"), MyVar2::flag(composed("wheel", 4, "_hit")), MyVar2::wheel4_hit},
      {composed("tool", 1, "_hit"), MyVar2::flag(composed("tool", 1, "_hit")), MyVar2::tool1_hit},
      {composed("tool", 8, "_hit"), MyVar2::flag(composed("tool", 8, "_hit")), MyVar2::tool8_hit},
      {composed("light", 3, ""), MyVar2::flag(composed("light", 3, "")), MyVar2::light3},
      {composed("src", 2, "_hitted"), MyVar3::flag(composed("src", 2, "_hitted")), MyVar3::src2_hitted},
      {composed("pees", 1, "_hitted"), MyVar3::flag(composed("pees", 1, "_hitted")), MyVar3::pees1_hitted},
      {"key_hit", MyVar1::flag("key_hit"), MyVar1::key_hit},
  };
  for (const FlagCase& c : flags) {
    EXPECT_EQ(&c.byName, &c.member) << c.name;
    // Writing through the looked-up reference and reading the member covers one direction; the
    // reals below are written through the member and read through the name.
    c.byName = true;
    EXPECT_TRUE(c.member) << c.name;
  }

  struct RealCase {
    std::string name;
    double& byName;
    double& member;
  };
  const RealCase reals[] = {
      {"frm1", MyVar1::real(composed("frm", 1, "")), MyVar1::frm1},
      {"frm9", MyVar1::real(composed("frm", 9, "")), MyVar1::frm9},
      {"grm3", MyVar1::real(composed("grm", 3, "")), MyVar1::grm3},
  };
  for (const RealCase& c : reals) {
    c.member = 4;
    EXPECT_EQ(c.byName, 4) << c.name;
  }
  EXPECT_EQ(&MyVar3::integer("peesCount"), &MyVar3::peesCount);
  EXPECT_EQ(&MyVar3::text("ZoomCount"), &MyVar3::ZoomCount);
  EXPECT_EQ(&MyVar3::list("MArr4"), &MyVar3::MArr4);
}

TEST_F(ComposedNames, AfterResetAComposedReadIsFalseLikeADirectOne) {
  MyVar2::round13_hit = true;
  MyVar2::reset_fun();
  // The flag was set through the member and is looked up only now, so the name must still lead to
  // the variable that the reset cleared.
  EXPECT_FALSE(MyVar2::flag("round" + std::to_string(13) + "_hit"));
}

using UnknownNames = StoresAtStart;

// Looks a name up, tells whether it read its type's default, then writes over it.
template <class T>
std::function<bool(const std::string&)> readAndSpoil(T& (*lookup)(std::string_view), T spoilt) {
  // The closure copies the lookup pointer and the spoilt value, so it can outlive this call.
  // Inside it, value is a reference, so the assignment reaches whatever storage the lookup handed
  // out.
  return [=](const std::string& name) {
    T& value = lookup(name);
    const bool wasDefault = value == T{};
    value = spoilt;
    return wasDefault;
  };
}

TEST_F(UnknownNames, AreContentErrorsAndGiveAHarmlessScratchValue) {
  struct Case {
    const char* what;
    std::string name;
    std::function<bool(const std::string&)> readAndSpoil;
  };
  // The names fail for different reasons: some exist in no store, one belongs to another level,
  // and some exist here under another type. A lookup of the wrong type has to miss just like an
  // unknown name.
  const Case cases[] = {
      {"past the end of a family", "round26_hit", readAndSpoil(&MyVar2::flag, true)},
      {"another level's static", "round1_hit", readAndSpoil(&MyVar1::flag, true)},
      {"empty name", "", readAndSpoil(&MyVar3::flag, true)},
      {"case matters", "lastframe", readAndSpoil(&MyVar1::integer, 9)},
      {"a real asked for as a flag", "frm1", readAndSpoil(&MyVar1::flag, true)},
      {"an int asked for as a real", "peesCount", readAndSpoil(&MyVar3::real, 2.0)},
      {"a missing list", "MArr7", readAndSpoil(&MyVar3::list, List{1.0})},
      {"a list asked for as text", "array", readAndSpoil(&MyVar3::text, std::string("x"))},
  };
  // Every level is recorded, not just the one asked, so a write that slipped into another level's
  // static would show too.
  const auto before = snapshotAll();
  for (const Case& c : cases) {
    TraceLines content("content");
    EXPECT_TRUE(c.readAndSpoil(c.name)) << c.what;
    // The first call left the spoilt value behind, so reading the default again shows that each
    // failed lookup hands out a fresh scratch value.
    EXPECT_TRUE(c.readAndSpoil(c.name)) << c.what << ": the scratch value kept a write";
    // One line for each of the two failed lookups. Being an ASSERT, it also ensures that front()
    // below has a line to read.
    ASSERT_EQ(content.lines().size(), 2u) << c.what;
    // Either form of message will do: the name in quotes, or the name after "::" with a space
    // behind it.
    EXPECT_TRUE(content.mention("\"" + c.name + "\"") || content.mention("::" + c.name + " "))
        << content.lines().front();
  }
  const auto after = snapshotAll();
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(same(before[i], after[i])) << "static " << i;
}

TEST_F(UnknownNames, GenericLookupGivesNothing) {
  TraceLines content("content");
  // Unlike the typed lookups, entry has no scratch value to offer and returns null, so its callers
  // must check the pointer.
  EXPECT_EQ(MyVar2::entry("tool9_hit"), nullptr);
  EXPECT_TRUE(content.mention("tool9_hit"));
  EXPECT_TRUE(content.mention("MyVar2"));
}

}  // namespace
}  // namespace vel::testing
