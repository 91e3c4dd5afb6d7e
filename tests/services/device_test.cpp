/*
 * Drives a HeadlessDevice by hand and checks what its lifecycle, key and quit calls do. Both
 * listeners append to one list, so a single comparison covers the events and their order across
 * the two. The result of pressKey tells whether the listener prevented the key's default action.
 */
#include <gtest/gtest.h>

#include "runtime/device.h"

namespace vel {
namespace {

TEST(HeadlessDevice, DeliversLifecycleAndKeysAndRecordsQuit) {
  HeadlessDevice device;
  std::vector<std::string> heard;
  device.setLifecycleListener(
      [&](Lifecycle event) { heard.push_back(event == Lifecycle::Activated ? "activated" : "deactivated"); });
  // Like the shell: device keys are taken over, other keys keep their default.
  device.setKeyListener([&](KeyPress& press) {
    heard.push_back("key " + std::to_string(press.code));
    if (press.key != DeviceKey::Other) press.preventDefault();
  });
  device.deactivate();
  device.activate();
  EXPECT_TRUE(device.pressKey(DeviceKey::Back, 1));
  EXPECT_TRUE(device.pressKey(DeviceKey::Menu, 2));
  EXPECT_TRUE(device.pressKey(DeviceKey::Search, 3));
  EXPECT_FALSE(device.pressKey(DeviceKey::Other, 65));
  EXPECT_EQ(heard, (std::vector<std::string>{"deactivated", "activated", "key 1", "key 2", "key 3", "key 65"}));
  EXPECT_FALSE(device.quitRequested());
  device.quit();
  EXPECT_TRUE(device.quitRequested());
}

TEST(HeadlessDevice, WorksWithoutListeners) {
  HeadlessDevice device;
  device.activate();
  // With no key listener nothing can call preventDefault, so even Back reports false.
  EXPECT_FALSE(device.pressKey(DeviceKey::Back));
}

}  // namespace
}  // namespace vel
