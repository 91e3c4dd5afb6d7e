/*
 * Stops on both frames and, on entering kClueFrame, sets the caller's flag, which must outlive the
 * clip.
 */
#include "levels/level3/l3_clue_spot.h"

namespace vel {

L3ClueSpot::L3ClueSpot(std::shared_ptr<const Timeline> timeline, bool* seen) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(kClueFrame, [this, seen] {
    stop();
    *seen = true;
  });
}

}  // namespace vel
