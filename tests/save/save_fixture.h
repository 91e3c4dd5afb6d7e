/*
 * Gives the save tests a shell driver with shortcuts for the steps of a player, stores that
 * remember their writes, and a listener for trace messages. A test may create its store factory
 * first and hand it to the driver, then open the same store by name to look at or alter what the
 * game saved.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/memory_store.h"
#include "runtime/trace.h"
#include "shell/my_var.h"
#include "shell/shell_driver.h"

namespace vel::test {

// A memory store that lists its writes in order.
class RecordingStore : public MemoryStore {
 public:
  // Repeated keys are listed again, which the store itself cannot show because a later value
  // replaces the earlier one.
  void set(const std::string& key, Value value) override {
    writes.push_back(key);
    MemoryStore::set(key, std::move(value));
  }
  std::vector<std::string> writes;
};

class RecordingStores : public StoreFactory {
 public:
  // Makes a store on first use and returns the same one for that name afterwards. The map owns it
  // through a pointer, so the reference stays valid as more stores are added.
  RecordingStore& open(const std::string& name) override {
    auto& store = stores_[name];
    if (!store) store = std::make_unique<RecordingStore>();
    return *store;
  }
  bool flushAll() override { return true; }

 private:
  std::map<std::string, std::unique_ptr<RecordingStore>> stores_;
};

// Lines of one trace channel while it lives.
class TraceLines {
 public:
  // The listener captures this, so the object must stay where it is; copying is deleted and the
  // destructor removes the listener.
  explicit TraceLines(std::string channel) : channel_(std::move(channel)) {
    id_ = Trace::addListener([this](const std::string& channel, const std::string& message) {
      if (channel == channel_) lines.push_back(message);
    });
  }
  ~TraceLines() { Trace::removeListener(id_); }
  TraceLines(const TraceLines&) = delete;
  TraceLines& operator=(const TraceLines&) = delete;
  bool mention(const std::string& fragment) const {
    for (const std::string& line : lines)
      if (line.find(fragment) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  std::string channel_;
  int id_ = 0;
};

inline std::string storeName(int level) { return "VelLoran" + std::to_string(level); }

class SaveDriver : public ShellDriver {
 public:
  using ShellDriver::ShellDriver;

  void toLevel(int number) {
    toLevelSelect();
    openLevel(number);
  }
  // A failed ASSERT ends only this helper, not the test that called it.
  void play() { ASSERT_TRUE(click("red.level.play_btn")); }
  void resume() { ASSERT_TRUE(click("red.level.loadbtn")); }
  // The home dialog's yes: save and back to the level select.
  void homeYes() {
    Event tap = anEvent();
    shell().hmeyes_Fun(tap);
  }
  int resumeLook() const { return clip("red.level.loadbtn")->currentFrame(); }
};

}  // namespace vel::test
