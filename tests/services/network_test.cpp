/*
 * Checks when a network's listener fires and what a probe of the machine's interfaces may contain.
 * The settable network is led through a table in which each row builds on the one before it. The
 * POSIX tests check properties instead of an exact list, since interfaces differ between machines.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/posix_network.h"

namespace vel {
namespace {

TEST(SettableNetwork, ReportsOnlyChanges) {
  SettableNetwork network;
  int changes = 0;
  network.setListener([&] { ++changes; });
  struct Step {
    std::optional<NetworkInterfaces> list;
    // A running total, so a row that changes nothing repeats the number of the row before.
    int changesAfter;
  };
  const Step steps[] = {
      {NetworkInterfaces{}, 0},                        // as it starts
      {NetworkInterfaces{{"wlan0", true}}, 1},
      {NetworkInterfaces{{"wlan0", true}}, 1},         // same again
      {NetworkInterfaces{{"wlan0", false}}, 2},        // the flag alone changed
      {std::nullopt, 3},                               // no list is not an empty list
      {NetworkInterfaces{}, 4},
  };
  for (const Step& step : steps) {
    network.setInterfaces(step.list);
    EXPECT_EQ(network.interfaces(), step.list);
    EXPECT_EQ(changes, step.changesAfter);
  }
  // Notifies without a new list, which takes the total from 4 to 5.
  network.fireChange();
  EXPECT_EQ(changes, 5);
}

TEST(PosixNetwork, ListsEachInterfaceOnceWithoutLoopback) {
  std::optional<NetworkInterfaces> list = PosixNetwork::probe();
  ASSERT_TRUE(list.has_value());
  for (const NetworkInterface& entry : *list) EXPECT_NE(entry.name, "lo");
  EXPECT_TRUE(std::is_sorted(list->begin(), list->end(),
                             [](const auto& a, const auto& b) { return a.name < b.name; }));
  // adjacent_find sees only neighbours; it proves that names are unique because the list is also
  // checked to be sorted by name.
  EXPECT_EQ(std::adjacent_find(list->begin(), list->end(),
                               [](const auto& a, const auto& b) { return a.name == b.name; }),
            list->end());
}

TEST(PosixNetwork, PollWithoutAChangeReportsNothing) {
  PosixNetwork network;
  int changes = 0;
  network.setListener([&] { ++changes; });
  EXPECT_FALSE(network.poll());
  EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace vel
