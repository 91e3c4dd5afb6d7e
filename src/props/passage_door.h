#pragma once

#include <memory>
#include <string>

#include "display/clip.h"
#include "props/input_block.h"

namespace vel {

struct PassageTable {
  std::string behind;  // the scene label the open passage leads to
  // Opened by a first tap on `cc` where it stands, and kept open by this
  // flag; without it the passage is opened from elsewhere (its frame set by
  // a view) and its shut frame takes no taps.
  bool* opened = nullptr;
  // The opening holds input off this long before the open frame; the shut
  // look `lock` stays opaque until then.
  double openingSeconds = 0.3;
};

// A passage that stands in a scene beside the spots (the hub neither names
// nor wires it): frame 1 shut, frame 2 open, where a tap on `cc` takes the
// player to the scene behind, with no sound and the selection left as it is.
class PassageDoor : public Clip {
 public:
  static constexpr int kShutFrame = 1;
  static constexpr int kOpenFrame = 2;

  PassageDoor(std::shared_ptr<const Timeline> timeline, PassageTable table);

  void openFun(Event& e);
  void goFun(Event& e);

 private:
  void opened();

  PassageTable table_;
  InputBlock block_;
};

}  // namespace vel
