#pragma once

#include <memory>
#include <vector>

#include "display/clip.h"
#include "props/pickups.h"

namespace vel {

// A small clip whose only content is one or two pick-ups, set up on its frame 1.
class ItemPickup : public Clip {
 public:
  ItemPickup(std::shared_ptr<const Timeline> timeline, std::vector<PickupRow> rows);
  const Pickups& pickups() const { return pickups_; }

 private:
  Pickups pickups_;
};

}  // namespace vel
