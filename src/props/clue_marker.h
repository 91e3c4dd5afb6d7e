#pragma once

#include <memory>

#include "content/frame_ref.h"
#include "display/clip.h"

namespace vel {

struct ClueTable {
  FrameRef markerFrame = 1;  // the frame that shows the clue
  bool* seen = nullptr;  // set each time that frame shows
};

// A clue the player must have looked at: a clip without input whose marker
// frame records the look in a progress flag. Which frame it shows is up to the
// clip that holds it (the hub, for a marker that is itself a spot).
class ClueMarker : public Clip {
 public:
  ClueMarker(std::shared_ptr<const Timeline> timeline, ClueTable table);

 private:
  ClueTable table_;
};

}  // namespace vel
