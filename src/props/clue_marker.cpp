/*
 * Sets a progress flag from the script of one frame.
 */
#include "props/clue_marker.h"

namespace vel {

ClueMarker::ClueMarker(std::shared_ptr<const Timeline> timeline, ClueTable table)
    : Clip(std::move(timeline)), table_(table) {
  // The `timeline` parameter has been moved from by now, so the frame is resolved on the clip's
  // own timeline.
  addFrameScript(frameNumber(this->timeline(), table_.markerFrame), [this] { *table_.seen = true; });
}

}  // namespace vel
