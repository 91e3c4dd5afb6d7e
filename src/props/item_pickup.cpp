/*
 * Stops the clip on frame 1 and arms its pick-ups whenever that frame's script runs.
 */
#include "props/item_pickup.h"

namespace vel {

ItemPickup::ItemPickup(std::shared_ptr<const Timeline> timeline, std::vector<PickupRow> rows)
    : Clip(std::move(timeline)), pickups_(*this, std::move(rows)) {
  addFrameScript(1, [this] {
    stop();
    pickups_.setUp();
  });
}

}  // namespace vel
