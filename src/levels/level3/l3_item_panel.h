#pragma once

#include <memory>

#include "display/clip.h"
#include "props/spot_closeup.h"

namespace vel {

// The product that a level 3 panel content gives on its last frame: taking it
// swaps the examined item in the bar for the product and closes the panel.
struct L3PanelProduct {
  int frame = 0;          // the product frame ("end"), where `pt1` waits
  int item = 0;           // the product
  bool* taken = nullptr;  // its "_taken" flag
  int examined = 0;       // the item the panel shows, which leaves the bar
};

// One content of level 3's item panel: stages as any staged close-up, then
// the product `pt1`, taken on a press.
class L3PanelContent : public SpotCloseup {
 public:
  L3PanelContent(std::shared_ptr<const Timeline> timeline, CloseupStages stages, L3PanelProduct product);

  const L3PanelProduct& product() const { return product_; }
  void pt1_fun(Event& e);

 private:
  void offerProduct();

  L3PanelProduct product_;
};

// Shown beside every content of level 3's panel, which has no close button:
// a tap puts the examined item away, clears the selection and caption, and
// closes the panel.
class L3PanelDismissClip : public Clip {
 public:
  explicit L3PanelDismissClip(std::shared_ptr<const Timeline> timeline);
  void dismiss_fun(Event& e);
};

// Level 3's panel back on frame 1, closed: the caption cleared, and the
// content and dismiss clip leave the display with the frame.
void closeL3Panel(const DisplayObject& inside);

}  // namespace vel
