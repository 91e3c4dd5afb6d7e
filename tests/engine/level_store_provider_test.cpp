/*
 * Checks that each level's so() finds its store through the factory installed at the time, and
 * falls back to lasting in-memory stores when there is none.
 */
#include <gtest/gtest.h>

#include "engine/state/level_store_provider.h"
#include "levels/level1/my_var1.h"
#include "levels/level2/my_var2.h"
#include "levels/level3/my_var3.h"
#include "runtime/memory_store.h"

namespace vel {
namespace {

TEST(LevelStoreProvider, EachLevelOpensItsOwnStoreOnceFromTheInstalledFactory) {
  MemoryStoreFactory factory;
  // The installed factory is shared by all levels and this one is local, so the previous one must
  // be put back before the test returns.
  StoreFactory* previous = setLevelStoreFactory(&factory);
  EXPECT_EQ(&MyVar1::so(), &factory.open("VelLoran1"));
  EXPECT_EQ(&MyVar2::so(), &factory.open("VelLoran2"));
  EXPECT_EQ(&MyVar3::so(), &factory.open("VelLoran3"));
  EXPECT_EQ(&MyVar3::so(), &MyVar3::so());
  setLevelStoreFactory(previous);
  EXPECT_NE(&MyVar1::so(), &factory.open("VelLoran1"));
}

TEST(LevelStoreProvider, WithoutAFactoryTheStoresLiveInMemory) {
  StoreFactory* previous = setLevelStoreFactory(nullptr);
  Store& one = MyVar1::so();
  one.set("lastFrame", std::int64_t{5});
  EXPECT_EQ(&MyVar1::so(), &one);
  EXPECT_NE(&MyVar2::so(), &one);
  EXPECT_EQ(MyVar1::so().get("lastFrame"), Value(std::int64_t{5}));
  // This store outlives the call that made it, so the value is removed for later users.
  one.clear();
  setLevelStoreFactory(previous);
}

}  // namespace
}  // namespace vel
