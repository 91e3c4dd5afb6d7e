#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/stage.h"

namespace vel::test {

// A walkthrough's steps on a level driver: each is a player's tap, press or
// drag on the screen that must work, with the wait a player leaves after it.
// A step after a failed one does nothing, so the first failure is the one
// reported.
template <class Driver>
class Walkthrough : public Driver {
 public:
  using Driver::Driver;
  using Driver::take;
  static constexpr Clock::Ms kStepMs = 3000;  // more than the longest fade, stretch, opening or take

  static bool failed() { return ::testing::Test::HasFatalFailure(); }

  void openSpot(int hub, int k) {
    if (failed()) return;
    ASSERT_TRUE(Driver::openSpot(hub, k)) << "spot m" << k << " of hub " << hub;
    ASSERT_TRUE(this->spotOpen(hub, k)) << "spot m" << k << " of hub " << hub << " opened";
  }
  void closeSpot(int hub) {
    if (failed()) return;
    ASSERT_TRUE(Driver::closeSpot(hub)) << "the back button of hub " << hub;
    ASSERT_EQ(this->openSpotNumber(), 0);
  }
  void tap(const std::string& path) {
    if (failed()) return;
    ASSERT_TRUE(this->tapOn(path)) << "tap " << path;
    this->advanceMs(kStepMs);
  }
  // Taps in a row, as quickly as a player taps a keypad or a wheel.
  void taps(const std::vector<std::string>& paths) {
    if (failed()) return;
    for (const std::string& p : paths) ASSERT_TRUE(this->tapOn(p)) << "tap " << p;
    this->advanceMs(kStepMs);
  }
  // A code lock: its cover, then each wheel d<n> stepped from frame 1 to its answer frame.
  void dial(int hub, int k, const std::string& cover, const std::vector<int>& answer) {
    if (failed()) return;
    tap(this->in(hub, k, cover));
    std::vector<std::string> steps;
    for (std::size_t w = 0; w < answer.size(); ++w) {
      for (int f = 1; f < answer[w]; ++f) steps.push_back(this->in(hub, k, "d" + std::to_string(w + 1)));
    }
    taps(steps);
  }
  void take(const std::string& path, const bool& taken) {
    if (failed()) return;
    ASSERT_TRUE(Driver::take(path)) << "take " << path;
    ASSERT_TRUE(taken) << "taken: " << path;
  }
  bool selectOn(int item) { return this->showInBar(item) && this->pressOn(this->icon(item)); }
  void use(int item, const std::string& path, const bool& used) {
    if (failed()) return;
    ASSERT_TRUE(this->holds(item)) << "item " << item << " in the bar";
    ASSERT_TRUE(selectOn(item)) << "select item " << item << " in the bar";
    ASSERT_TRUE(this->tapOn(path)) << "use item " << item << " on " << path;
    this->advanceMs(kStepMs);
    ASSERT_TRUE(used) << "item " << item << " used on " << path;
  }
  // A spot opened and one item used in it.
  void useIn(int hub, int k, int item, const std::string& part, const bool& used) {
    ASSERT_NO_FATAL_FAILURE(openSpot(hub, k));
    use(item, this->in(hub, k, part), used);
  }
  // Selecting an examinable item opens the panel on its frame.
  void examine(int item, int frame) {
    if (failed()) return;
    ASSERT_TRUE(selectOn(item)) << "select item " << item << " to examine it";
    ASSERT_EQ(panelFrame(), frame) << "the panel of item " << item;
  }
  void closePanel(const std::string& by = "btn") {
    if (failed()) return;
    ASSERT_TRUE(this->tapOn("red.level.panel." + by)) << "the panel's " << by;
    ASSERT_EQ(panelFrame(), 1);
  }
  // A panel without a close button (level 3's), left by its dismiss clip
  // unless a product taken has closed it already.
  void dismissPanel() {
    if (failed() || panelFrame() == 1) return;
    closePanel("dismiss");
  }
  // A piece pressed, moved onto the zone's centre, held there for `holdFrames`
  // (while it eases onto the pointer) and let go.
  void dragOnto(const std::string& piece, const std::string& zone, int holdFrames) {
    if (failed()) return;
    const Rect box = this->find(zone)->getBounds(nullptr);
    const Point to{box.x + box.width / 2, box.y + box.height / 2};
    ASSERT_TRUE(this->pressOn(piece)) << "drag " << piece;
    this->moveTo(to);
    this->advanceFrames(holdFrames);
    this->releaseAt(to);
  }

 private:
  int panelFrame() const { return this->frameOf("red.level.panel"); }
};

}  // namespace vel::test
