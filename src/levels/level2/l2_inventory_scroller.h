#pragma once

#include <memory>

#include "display/clip.h"

namespace vel {

// Level 2's bar, taller than the window it shows: its arrows scroll the item
// strip `content` a page at a time, with the level's input off for the step.
// The strip shows, and takes taps, only through the bar's `window`, one step
// tall, so that it never covers the bar's title, its arrows or the scene.
class L2InventoryScroller : public Clip {
 public:
  static constexpr double kStep = 341;
  static constexpr double kStepSeconds = 1.0;
  static constexpr double kTop = 0;         // content moves down only while below this
  static constexpr double kBottom = -3500;  // and up only while above this

  explicit L2InventoryScroller(std::shared_ptr<const Timeline> timeline);

  DisplayObject* content() const { return getChildByName("content"); }
  bool upClicked() const { return up_Clicked; }
  bool downClicked() const { return down_Clicked; }

  void wireArrows();
  void upFun(Event& e);
  void downFun(Event& e);

 private:
  void showThroughWindow();
  void step(double by);

  bool up_Clicked = false;
  bool down_Clicked = false;
};

}  // namespace vel
