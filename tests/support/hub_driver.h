#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/level_driver.h"

namespace vel::test {

// One hub's tests: a new game walked to the hub's scene, and the hub's spots,
// parts and pick-ups named by the spot alone.
template <int Level, int Hub>
class HubDriver : public LevelDriver<Level> {
  using Base = LevelDriver<Level>;

 public:
  using Base::Base;
  static inline const std::string kWrapper = Base::wrapper(Hub);
  static inline const std::string kHub = Base::hubPath(Hub);

  // A new game on the hub's scene.
  void play() {
    ASSERT_NO_FATAL_FAILURE(Base::play());
    this->walkTo(Hub);
  }
  static std::string spot(int k) { return Base::spot(Hub, k); }
  static std::string zoom(int k) { return Base::zoom(Hub, k); }
  static std::string in(int k, const std::string& part) { return Base::in(Hub, k, part); }
  static std::string lying(const std::string& name) { return Base::lying(Hub, name); }
  static std::string back() { return Base::back(Hub); }

  bool open(int k) { return this->openSpot(Hub, k); }
  bool closeZoom() { return this->closeSpot(Hub); }
  int zoomFrame(int k) const { return this->frameOf(zoom(k)); }
  // Opened fades and played stretches end within this.
  void settle() { this->advanceMs(500); }
  // Out to the next scene down (the second, from the first) and back, by the arrows.
  void leaveAndComeBack() {
    ASSERT_NO_FATAL_FAILURE(this->walkTo(kNeighbour));
    this->walkTo(Hub);
  }
  // The same walk with a spot open, by the level's own moves (the arrows are hidden).
  void leaveAndComeBackWithSpotOpen() {
    this->level()->gotoAndStop(Base::kScenes[kNeighbour - 1]);
    this->level()->gotoAndStop(Base::kScenes[Hub - 1]);
  }

 private:
  static constexpr int kNeighbour = Hub == 1 ? 2 : Hub - 1;
};

}  // namespace vel::test
