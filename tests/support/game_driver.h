#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/clip.h"
#include "runtime/device.h"
#include "runtime/fake_ads.h"
#include "runtime/links.h"
#include "runtime/memory_store.h"
#include "runtime/network.h"
#include "runtime/recording_sound.h"
#include "game/game.h"

namespace vel::test {

// An object by a path of names from `root` (see GameDriver::find).
DisplayObject* findByPath(DisplayObject* root, const std::string& path);
// A stage point where a tap reaches the object (see GameDriver::tapPoint).
std::optional<Point> tapPointOn(Stage& stage, const DisplayObject* object);

// The whole game with headless services and a manual clock, driven as a player
// would: by time, taps at objects' places on the screen, keys, lifecycle
// events, the network switch and answers to the fake ads. Any content error
// traced while the driver lives fails the running test.
class GameDriver {
 public:
  // A fresh app start: the level state stores go back to their start values,
  // as in a new process. Pass a store factory to keep saves across two
  // drivers (an app restart); by default the driver has memory stores of its own.
  explicit GameDriver(StoreFactory* stores = nullptr);
  ~GameDriver();
  GameDriver(const GameDriver&) = delete;
  GameDriver& operator=(const GameDriver&) = delete;

  // Time, in whole frames of the frame loop (30 a second).
  void advanceMs(Clock::Ms ms);
  void advanceFrames(int frames);
  Clock::Ms now() const;

  // Objects by a path of names from the root document, e.g. "red.level.play_btn";
  // nullptr when any step is missing (no content error: tests probe absence).
  DisplayObject* find(const std::string& path) const;
  Clip* clip(const std::string& path) const { return dynamic_cast<Clip*>(find(path)); }
  bool exists(const std::string& path) const { return find(path) != nullptr; }
  Clip* root() const { return game_->rootDocument(); }

  // A stage point on the object where a tap reaches it (or something inside
  // it); none when it is covered, hidden, not on the stage or has input off.
  std::optional<Point> tapPoint(const DisplayObject* object) const;
  bool reachable(const std::string& path) const;

  // Taps as a player: at a point where the object is hit. Each returns false,
  // and does nothing, when no such point exists. The events are dispatched
  // through the stage at once, as the front end's queue would in the next tick.
  bool press(const std::string& path);
  bool release(const std::string& path);
  bool click(const std::string& path);  // press and release, no time between
  // A player's taps: only where the point found above lies on the screen (an
  // object reached only off the screen, as the bar's icons past its end are,
  // is no player's tap). onScreen says why not.
  ::testing::AssertionResult onScreen(const std::string& path) const;
  bool tapOn(const std::string& path) { return onScreen(path) && click(path); }
  bool pressOn(const std::string& path) { return onScreen(path) && press(path); }
  // Press on the object, move in steps to the stage point, release there.
  bool drag(const std::string& path, Point to, int steps = 8);
  // Raw taps at a stage point, whatever is there.
  void pressAt(Point p);
  void releaseAt(Point p);
  void moveTo(Point p);
  void clickAt(Point p);

  // Keys and lifecycle.
  bool pressKey(DeviceKey key) { return device_.pressKey(key); }
  void deactivate() { device_.deactivate(); }
  void activate() { device_.activate(); }
  void setOnline(bool online) { network_.setOnline(online); }

  Game& game() { return *game_; }
  RecordingSound& sound() { return sound_; }
  RecordingLinks& links() { return links_; }
  SettableNetwork& network() { return network_; }
  FakeAds& ads() { return ads_; }
  HeadlessDevice& device() { return device_; }
  StoreFactory& stores() { return *stores_; }
  // Content errors seen so far (they also fail the test).
  const std::vector<std::string>& contentErrors() const { return contentErrors_; }

 private:
  RecordingSound sound_;
  RecordingLinks links_;
  SettableNetwork network_;
  FakeAds ads_;
  HeadlessDevice device_;
  std::unique_ptr<MemoryStoreFactory> ownStores_;
  StoreFactory* stores_;
  std::vector<std::string> contentErrors_;
  int traceListener_ = 0;
  std::unique_ptr<Game> game_;
};

}  // namespace vel::test
